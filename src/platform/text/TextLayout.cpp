#include "platform/text/TextLayout.h"

#include <QFontDatabase>
#include <QPainter>
#include <QRectF>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <memory>
#include <span>

#include "platform/display/QtGeometry.h"

#if defined(__linux__)
#include <fontconfig/fontconfig.h>
#endif

namespace {

// Shares of the font size, the same for every script: the Chinese fallback font would ask for far taller lines.
constexpr double ascent = 0.92, descent = 0.24;
constexpr double largestFont = 256, widestSpacing = 512;
constexpr double unlimitedWidth = 1 << 22;

double bounded(double spacing) {
    return std::isfinite(spacing) ? std::clamp(spacing, -widestSpacing, widestSpacing) : 0;
}

int fontSize(const TextFormat& format, double scale) {
    return std::clamp(toPixel(std::floor(format.size * scale)), 1, int(largestFont));
}

QFont fontOf(const TextFormat& format, double scale) {
    static const QFont deviceFont = [] {
        QFont font(QStringList{"Liberation Sans", "Arial", "Noto Sans CJK SC", "Noto Color Emoji"});
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        return font;
    }();
    QFont font = deviceFont;
    const QString family = QString::fromStdString(format.font);
    if (!family.isEmpty() && QFontDatabase::hasFamily(family)) font.setFamilies(QStringList{family} + font.families());
    font.setPixelSize(fontSize(format, scale));
    font.setBold(format.bold);
    font.setItalic(format.italic);
    font.setUnderline(format.underline);
    if (format.letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, bounded(format.letterSpacing));
    return font;
}

/// Whether two formats give the same font.
bool sameFont(const TextFormat& one, const TextFormat& other) {
    return one.font == other.font && one.size == other.size && one.bold == other.bold && one.italic == other.italic &&
           one.underline == other.underline && one.letterSpacing == other.letterSpacing;
}

std::span<const StyledText::Run> runsWithin(const StyledText& text, int start, int end) {
    const auto first = std::ranges::upper_bound(text.runs(), start, {}, &StyledText::Run::end);
    return {first, std::max(first, std::ranges::lower_bound(text.runs(), end, {}, &StyledText::Run::start))};
}

QTextLine shaped(const TextLayout::Line& line) { return line.paragraph->lineAt(line.indexInParagraph); }

/// Whether one of the fonts that the toolkit falls back to draws the character. For one that none draws, the toolkit
/// asks the font configuration about each of them (161 on a desktop with the common fonts) for every size and weight
/// that it first meets such a character in, tens of milliseconds, and then draws an empty box.
bool someFontDraws(char32_t character) {
    // Latin, the punctuation and the symbols of the first font draw themselves.
    if (character < 0x250) return true;
#if defined(__linux__)
    static FcCharSet* const drawn = [] {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Liberation Sans"));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcCharSet* all = nullptr;
        if (FcFontSet* sorted = FcFontSort(nullptr, pattern, FcTrue, &all, &result)) FcFontSetDestroy(sorted);
        FcPatternDestroy(pattern);
        return all;  // kept for the process
    }();
    return !drawn || FcCharSetHasChar(drawn, character);
#else
    return true;
#endif
}

/// The text that the toolkit shapes: a character that no font draws is the first font's box at once, as the toolkit
/// would draw it after its search, with the same length so that positions still match. The control characters are
/// such characters (a null or an escape from the server), but for a tab and a carriage return, which the toolkit lays
/// out itself, and a form feed, which it lays out as nothing, as a space of no width.
QString shapedText(std::u16string_view text) {
    QString shown = QString::fromUtf16(text.data(), qsizetype(text.size()));
    constexpr char16_t box = u'\u25A1', noWidth = u'\u200B';
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar unit = shown[i];
        if (unit.unicode() < u' ') {
            if (unit == u'\f') {
                shown[i] = noWidth;
            } else if (unit != u'\t' && unit != u'\r' && unit != u'\n') {
                shown[i] = box;
            }
            continue;
        }
        if (unit.unicode() < 0x250) continue;
        if (unit.isHighSurrogate() && i + 1 < shown.size() && shown[i + 1].isLowSurrogate()) {
            if (!someFontDraws(QChar::surrogateToUcs4(unit, shown[i + 1]))) shown[i] = shown[i + 1] = box;
            ++i;
        } else if (unit.isSurrogate() || (!someFontDraws(unit.unicode()) && unit.category() != QChar::Other_Format)) {
            shown[i] = box;
        }
    }
    return shown;
}

/// The unwrapped paragraphs shaped last, newest first: a screen lays out a label as it is set up and again as its box
/// follows its text, and a long text from the server costs a frame each time.
class ShapedParagraphs {
public:
    static std::shared_ptr<QTextLayout> find(const QString& text, const QFont& font,
                                             const QList<QTextLayout::FormatRange>& ranges) {
        auto& kept = all();
        const auto found = std::ranges::find_if(
            kept, [&](const Paragraph& one) { return one.text == text && one.font == font && one.ranges == ranges; });
        if (found == kept.end()) return nullptr;
        std::rotate(kept.begin(), found, found + 1);
        return kept.front().shaped;
    }
    static void keep(QString text, QFont font, QList<QTextLayout::FormatRange> ranges,
                     std::shared_ptr<QTextLayout> shaped) {
        auto& kept = all();
        if (kept.size() == mostKept) kept.pop_back();
        kept.insert(kept.begin(), {std::move(text), std::move(font), std::move(ranges), std::move(shaped)});
    }

private:
    static constexpr std::size_t mostKept = 64;
    struct Paragraph {
        QString text;
        QFont font;
        QList<QTextLayout::FormatRange> ranges;
        std::shared_ptr<QTextLayout> shaped;
    };
    // Kept to the end of the process, whose fonts may go before its statics.
    static std::vector<Paragraph>& all() {
        static auto* const kept = new std::vector<Paragraph>;
        return *kept;
    }
};

}  // namespace

TextLayout::TextLayout(const StyledText& text, const TextFormat& blank, const Options& options) {
    const auto formatAt = [&](int position) -> const TextFormat& {
        return text.length() > 0 ? *text.formatAt(position) : blank;
    };
    for (int start = 0; start <= text.length();) {
        const int end = int(std::min(text.text().find('\n', start), text.text().size()));
        addParagraph(text, start, end, formatAt(start), options);
        start = end + 1;
    }
    const double width = options.alignsToWidest ? size_.width : options.width;
    for (Line& line : lines_) {
        const TextFormat& format = formatAt(line.paragraphStart);
        const double room = std::max(0.0, width - bounded(format.rightMargin) - line.box.right());
        line.box.x += format.align == Align::Center ? room / 2 : format.align == Align::Right ? room : 0;
    }
    if (text.length() == 0) size_ = {};
}

TextLayout::~TextLayout() = default;

void TextLayout::addParagraph(const StyledText& text, int start, int end, const TextFormat& format,
                              const Options& options) {
    QString shown = shapedText(std::u16string_view(text.text()).substr(std::size_t(start), std::size_t(end - start)));
    QFont font = fontOf(format, options.fontScale);
    QList<QTextLayout::FormatRange> ranges;
    for (const auto& run : runsWithin(text, start, end)) {
        const int from = std::max(run.start, start);
        ranges.push_back({from - start, std::min(run.end, end) - from, {}});
        // A run in the paragraph's own font takes it from the paragraph: making and setting a font for each run of a
        // text of many colours cost most of its laying out.
        if (!sameFont(run.format, format)) ranges.back().format.setFont(fontOf(run.format, options.fontScale));
        ranges.back().format.setForeground(toQt(run.format.color, 1));
    }

    const auto room = [&](int lineNumber) {
        const double left = bounded(format.leftMargin) + (lineNumber == 0 ? bounded(format.indent) : 0);
        return std::pair{left, options.width - left - bounded(format.rightMargin)};
    };
    // An unwrapped paragraph is shaped the same whatever the width of its box, so a label that is laid out again as
    // its box follows its text, or the same text in another field, takes the paragraph already shaped.
    std::shared_ptr<QTextLayout> shaped = options.wraps ? nullptr : ShapedParagraphs::find(shown, font, ranges);
    if (!shaped) {
        shaped = std::make_shared<QTextLayout>(shown, font);
        QTextLayout& paragraph = *shaped;
        QTextOption option;
        option.setWrapMode(options.wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        option.setTextDirection(Qt::LeftToRight);
        // Blanks at the end of an unwrapped label count: screens pad with them.
        if (!options.wraps) option.setFlags(QTextOption::IncludeTrailingSpaces);
        paragraph.setTextOption(option);
        paragraph.setCacheEnabled(true);
        paragraph.setFormats(ranges);
        paragraph.beginLayout();
        for (QTextLine line = paragraph.createLine(); line.isValid(); line = paragraph.createLine()) {
            line.setLineWidth(options.wraps ? std::clamp(room(line.lineNumber()).second, 1.0, unlimitedWidth)
                                            : unlimitedWidth);
        }
        paragraph.endLayout();
        if (!options.wraps) ShapedParagraphs::keep(std::move(shown), std::move(font), std::move(ranges), shaped);
    }

    QTextLayout& paragraph = *paragraphs_.emplace_back(std::move(shaped));
    for (int index = 0; index < paragraph.lineCount(); ++index) {
        const QTextLine line = paragraph.lineAt(index);
        const double left = room(index).first;
        const int first = start + line.textStart();
        int size = line.textLength() > 0 ? 0 : fontSize(format, options.fontScale);
        for (const auto& run : runsWithin(text, first, first + line.textLength())) {
            size = std::max(size, fontSize(run.format, options.fontScale));
        }
        const Rect box{left, nextTop_, line.naturalTextWidth(), std::round(size * (ascent + descent))};
        lines_.push_back({first, line.textLength(), box, box.y + std::round(size * ascent), &paragraph, start, index});
        size_ = {std::max(size_.width, std::ceil(box.right())), std::max(size_.height, box.bottom())};
        tallest_ = std::max(tallest_, box.height);
        nextTop_ += std::max(1.0, box.height + bounded(format.leading));
    }
}

int TextLayout::lineOf(int position) const {
    return std::max(0, int(std::ranges::upper_bound(lines_, position, {}, &Line::start) - lines_.begin()) - 1);
}

const TextLayout::Line& TextLayout::lineAt(double y) const {
    const auto below = std::ranges::upper_bound(lines_, y, {}, [](const Line& line) { return line.box.y; });
    return below == lines_.begin() ? *below : *(below - 1);
}

Rect TextLayout::caretAt(int position) const {
    const Line& line = lines_[std::size_t(lineOf(position))];
    return {line.box.x + shaped(line).cursorToX(position - line.paragraphStart), line.box.y, 0, line.box.height};
}

int TextLayout::positionAt(Point point) const {
    const Line& line = lineAt(point.y);
    return line.paragraphStart + shaped(line).xToCursor(std::clamp(point.x - line.box.x, 0.0, unlimitedWidth));
}

int TextLayout::characterAt(Point point) const {
    const Line& line = lineAt(point.y);
    if (!line.box.contains(point)) return -1;
    return line.paragraphStart + shaped(line).xToCursor(point.x - line.box.x, QTextLine::CursorOnCharacter);
}

void TextLayout::paint(QPainter& painter, int firstLine, int lastLine) const {
    auto from = lines_.begin() + firstLine, to = lines_.begin() + lastLine + 1;
    // A tall text is drawn a band or a raster at a time: lines that fall outside the painter's pixels are left out,
    // with room to spare for letters that reach beyond their line, twice the tallest line's height above and once
    // below.
    bool invertible = false;
    const QTransform toLocal = painter.worldTransform().inverted(&invertible);
    if (invertible && painter.device()) {
        QRectF reach = toLocal.mapRect(QRectF(0, 0, painter.device()->width(), painter.device()->height()));
        if (painter.hasClipping()) reach &= painter.clipBoundingRect();
        const auto top = [](const Line& line) { return line.box.y; };
        from = std::ranges::lower_bound(from, to, reach.top() - 2 * tallest_, {}, top);
        to = std::ranges::upper_bound(from, to, reach.bottom() + tallest_, {}, top);
    }
    for (auto line = from; line < to; ++line)
        shaped(*line).draw(&painter, {line->box.x, line->baseline - shaped(*line).ascent()});
}
