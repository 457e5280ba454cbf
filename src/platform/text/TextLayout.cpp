
#include "platform/text/TextLayout.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <memory>
#include <optional>
#include <span>

#include "platform/QtStrings.h"
#include "platform/display/QtGeometry.h"
#include "platform/text/LineBreaks.h"

#if defined(__linux__)
#include <fontconfig/fontconfig.h>
#endif

/// A paragraph as the toolkit shaped it and broke it into lines. Where a stretch too wide for its line breaks all the
/// same, a break of no width went into the shaped text before each of the places `inserted` of the paragraph.
struct TextLayout::Paragraph {
    QTextLayout shaped;
    std::vector<int> inserted;  // in order

    Paragraph(const QString& text, const QFont& font) : shaped(text, font) {}
    /// Of a place of the paragraph, in the shaped text: after the break that went in before it.
    int toShaped(int place) const { return place + int(std::ranges::upper_bound(inserted, place) - inserted.begin()); }
    /// Of a place of the shaped text, in the paragraph; the break that went in before a character is at its place.
    int fromShaped(int place) const {
        // The i-th break stands at `inserted[i] + i` of the shaped text.
        std::size_t before = 0, after = inserted.size();
        while (before < after) {
            const std::size_t middle = (before + after) / 2;
            if (inserted[middle] + int(middle) < place) {
                before = middle + 1;
            } else {
                after = middle;
            }
        }
        return place - int(before);
    }
};

namespace {

using Paragraph = TextLayout::Paragraph;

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

QTextLine shaped(const TextLayout::Line& line) { return line.paragraph->shaped.lineAt(line.indexInParagraph); }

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
/// would draw it after its search, with the same length so that positions still match. A text holds no control
/// character but the line feed, which ends its paragraph before it comes here, so one from the server breaks no line:
/// one that would (a form feed, a vertical tab, a carriage return, a next line, a line or paragraph separator) is
/// nothing, a joiner of no width; a tab is a blank that keeps to both its sides; any other (a null, an escape) is the
/// box, as it is no character that a font draws.
QString shapedText(std::u16string_view text) {
    QString shown = QtStrings::of(text);
    constexpr char16_t box = u'\u25A1', nothing = u'\u2060', blank = u'\u00A0';
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar unit = shown[i];
        const char16_t code = unit.unicode();
        if (code < u' ' || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029) {
            const bool breaks = (code >= u'\v' && code <= u'\r') || code == 0x85 || code > 0xFF;
            shown[i] = code == u'\t' ? blank : breaks ? nothing : box;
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
    static std::shared_ptr<const Paragraph> find(const QString& text, const QFont& font,
                                                 const QList<QTextLayout::FormatRange>& ranges) {
        auto& kept = all();
        const auto found = std::ranges::find_if(
            kept, [&](const Kept& one) { return one.text == text && one.font == font && one.ranges == ranges; });
        if (found == kept.end()) return nullptr;
        std::rotate(kept.begin(), found, found + 1);
        return kept.front().shaped;
    }
    static void keep(QString text, QFont font, QList<QTextLayout::FormatRange> ranges,
                     std::shared_ptr<const Paragraph> shaped) {
        auto& kept = all();
        if (kept.size() == mostKept) kept.pop_back();
        kept.insert(kept.begin(), {std::move(text), std::move(font), std::move(ranges), std::move(shaped)});
    }

private:
    static constexpr std::size_t mostKept = 64;
    struct Kept {
        QString text;
        QFont font;
        QList<QTextLayout::FormatRange> ranges;
        std::shared_ptr<const Paragraph> shaped;
    };
    // Kept to the end of the process, whose fonts may go before its statics.
    static std::vector<Kept>& all() {
        static auto* const kept = new std::vector<Kept>;
        return *kept;
    }
};

using FormatRanges = QList<QTextLayout::FormatRange>;

/// The paragraph shaped in its formats, with a break of no width before each of the places `inserted`.
std::shared_ptr<Paragraph> shapedParagraph(const QString& text, const QFont& font, const FormatRanges& ranges,
                                           QTextOption::WrapMode wrap, std::vector<int> inserted) {
    QString withBreaks;
    if (!inserted.empty()) {
        constexpr QChar noWidth(u'\u200B');
        withBreaks.reserve(text.size() + qsizetype(inserted.size()));
        qsizetype from = 0;
        for (const int place : inserted) {
            withBreaks.append(QStringView(text).mid(from, place - from)).append(noWidth);
            from = place;
        }
        withBreaks.append(QStringView(text).mid(from));
    }
    auto made = std::make_shared<Paragraph>(inserted.empty() ? text : withBreaks, font);
    made->inserted = std::move(inserted);
    FormatRanges shifted = ranges;
    for (auto& range : shifted) {
        const int end = made->toShaped(range.start + range.length);
        range.start = made->toShaped(range.start);
        range.length = end - range.start;
    }
    QTextLayout& paragraph = made->shaped;
    QTextOption option;
    option.setWrapMode(wrap);
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);
    // Blanks at the end of an unwrapped label count: screens pad with them.
    if (wrap == QTextOption::NoWrap) option.setFlags(QTextOption::IncludeTrailingSpaces);
    paragraph.setTextOption(option);
    paragraph.setCacheEnabled(true);
    paragraph.setFormats(shifted);
    return made;
}

/// Breaks the shaped paragraph into lines of the widths that `widthOf` gives by their number.
template <class Width>
void layLines(QTextLayout& paragraph, const Width& widthOf) {
    paragraph.beginLayout();
    for (QTextLine line = paragraph.createLine(); line.isValid(); line = paragraph.createLine()) {
        line.setLineWidth(widthOf(line.lineNumber()));
    }
    paragraph.endLayout();
}

/// Whether the rules let a line end at that place of the text, as the characters about it have it.
bool mayEndAt(const QString& text, int place) {
    constexpr int before = 16, after = 2;  // characters about the place, more than any rule looks at but a rare one
    const int from = std::max(0, place - before), to = std::min(int(text.size()), place + after);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.mid(from, to - from));
    finder.setPosition(place - from);
    return finder.isAtBoundary();
}

/// The first place after `place` where the rules let a line end, or the text's end.
int nextBreakAfter(const QString& text, int place) {
    const int from = std::max(0, place - 16);
    for (int reach = 32;; reach *= 2) {
        const int to = int(std::min(text.size(), qsizetype(place) + reach));
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.mid(from, to - from));
        finder.setPosition(place - from);
        const qsizetype next = finder.toNextBoundary();
        // The end of the characters asked is no place of the text's own, but where the text ends.
        if (to == text.size() || (next > 0 && from + next < to)) return next > 0 ? from + int(next) : to;
    }
}

bool isBlank(QChar unit) { return unit.isSpace() && unit.decompositionTag() != QChar::NoBreak; }
bool isChinese(QChar unit) { return unit.unicode() >= 0x4E00 && unit.unicode() <= 0x9FFF; }

/// A stretch of the paragraph, without the blanks after it, that the rules do not let break and that is too wide
/// for a line of `width`, which the toolkit broke all the same: it starts a line of its own, `line`.
struct TooWide {
    int start, end;
    int line;
    double width;
};

bool isLatinLetter(QChar unit) { return unit.unicode() < 0x80 && unit.isLetterOrNumber(); }

/// The stretches too wide for their lines, from the lines' ends where the rules do not let a line end. The rules let it
/// end after a blank, and between two Chinese characters, as nearly every line ends; the others are asked. A Latin word
/// of letters and digits alone between a line's start and a blank, which the toolkit broke between letters, is no
/// such stretch, since it breaks as the toolkit breaks it.
template <class Width>
std::vector<TooWide> tooWide(const QTextLayout& paragraph, const QString& text, const Width& widthOf) {
    // A text of hundreds of such stretches, as a hostile server sends, keeps the toolkit's breaks past the first, which
    // would cost a frame to look at one by one.
    constexpr std::size_t mostFound = 48;
    std::vector<TooWide> found;
    int seen = 0;  // the end of the stretch or the Latin word last looked at, whose lines go on to there
    for (int index = 0; index + 1 < paragraph.lineCount() && found.size() < mostFound; ++index) {
        const QTextLine line = paragraph.lineAt(index);
        const int start = line.textStart(), end = start + line.textLength();
        if (end >= text.size() || start < seen || isBlank(text[end - 1]) ||
            (isChinese(text[end - 1]) && isChinese(text[end])))
            continue;
        if (isLatinLetter(text[end - 1]) && isLatinLetter(text[end])) {
            int first = end - 1;
            while (first > start && isLatinLetter(text[first - 1])) --first;
            for (seen = end; seen < text.size() && isLatinLetter(text[seen]);) ++seen;
            if (first == start && (seen == text.size() || isBlank(text[seen]))) continue;
        } else if (mayEndAt(text, end)) {
            continue;
        }
        int last = seen = nextBreakAfter(text, end);
        while (last > end && isBlank(text[last - 1])) --last;
        found.push_back({start, last, index, widthOf(index)});
    }
    return found;
}

std::u16string_view stretchOf(const QString& text, const TooWide& wide) {
    return {reinterpret_cast<const char16_t*>(text.utf16()) + wide.start, std::size_t(wide.end - wide.start)};
}

bool hasRightToLeft(std::u16string_view text) {
    return std::ranges::any_of(text, [](char16_t unit) {
        const QChar::Direction direction = QChar(unit).direction();
        return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirRLE ||
               direction == QChar::DirRLO || direction == QChar::DirRLI;
    });
}

/// The widths of the stretch's characters, added up from its start, as their fonts give them one by one: what the
/// toolkit's lines would tell costs a walk along the whole paragraph for each place.
std::vector<double> advancesOf(const QString& text, const QFont& font, const FormatRanges& ranges,
                               const TooWide& wide) {
    std::vector<double> x(std::size_t(wide.end - wide.start) + 1, 0);
    auto range = ranges.begin();
    std::optional<QFontMetricsF> metrics;
    const QTextLayout::FormatRange* measured = nullptr;  // whose font `metrics` has
    for (int at = wide.start; at < wide.end; ++at) {
        while (range != ranges.end() && range->start + range->length <= at) ++range;
        const QTextLayout::FormatRange* own = range != ranges.end() && range->start <= at ? &*range : nullptr;
        if (!metrics || own != measured) {
            const bool ownFont = own && own->format.hasProperty(QTextFormat::FontPixelSize);
            metrics.emplace(ownFont ? own->format.font() : font);
            measured = own;
        }
        double advance = 0;
        if (text[at].isHighSurrogate() && at + 1 < wide.end) {
            advance = metrics->horizontalAdvance(text.mid(at, 2));
        } else if (!text[at].isLowSurrogate()) {
            advance = metrics->horizontalAdvance(text[at]);
        }
        x[std::size_t(at - wide.start) + 1] = x[std::size_t(at - wide.start)] + advance;
    }
    return x;
}

/// Adds to `inserted` the places of the paragraph where a stretch too wide for its line breaks all the same: each of
/// its places between words, and in a word that is still too wide, the places between letters where the line is full,
/// as the toolkit fills it where it breaks a word anywhere, but only up to a place that may break, or else to the first
/// beyond. A word none of whose places between letters is refused is left to the toolkit, which breaks it the same; so
/// is one whose letters run right to left, where the places do not follow their order across the line.
void addEmergencyBreaks(const QString& text, const QFont& font, const FormatRanges& ranges, const TooWide& wide,
                        std::vector<int>& inserted) {
    const std::u16string_view stretch = stretchOf(text, wide);
    const LineBreaks::Emergency breaks = LineBreaks::emergencyBreaks(stretch);
    // One that may break at each place between letters, each between words, breaks as the toolkit breaks it.
    if (breaks.refused.empty() && breaks.betweenWords.size() == breaks.betweenLetters.size()) return;
    for (const int place : breaks.betweenWords) inserted.push_back(wide.start + place);
    if (breaks.refused.empty() || hasRightToLeft(stretch)) return;
    const std::vector<double> advances = advancesOf(text, font, ranges, wide);
    const auto x = [&](int place) { return advances[std::size_t(place)]; };
    const auto& letters = breaks.betweenLetters;
    for (std::size_t word = 0, start = 0; word <= breaks.betweenWords.size(); ++word) {
        const int from = int(start),
                  to = word < breaks.betweenWords.size() ? breaks.betweenWords[word] : int(stretch.size());
        start = std::size_t(to);
        const auto refused = std::ranges::upper_bound(breaks.refused, from);
        auto next = std::ranges::upper_bound(letters, from);
        const auto last = std::ranges::lower_bound(letters, to);
        if (refused == breaks.refused.end() || *refused >= to || next == last) continue;
        const double end = x(to);
        double pieceStart = x(from);
        while (next != last && end - pieceStart > wide.width) {
            auto beyond =
                std::partition_point(next, last, [&](int place) { return x(place) - pieceStart <= wide.width; });
            if (beyond != next) --beyond;
            inserted.push_back(wide.start + *beyond);
            pieceStart = x(*beyond);
            next = beyond + 1;
        }
    }
}

/// The paragraph broken into lines where the rules let a line end. A stretch that they do not let break and that is
/// too wide for its line breaks all the same between its words, and one of its words that is still too wide between
/// its letters (`addEmergencyBreaks`), where breaks of no width go into the text, shaped again; what is still too wide
/// breaks anywhere, as the toolkit breaks it. A paragraph without such a stretch, as nearly every one is, is shaped and
/// broken once, by the toolkit alone.
template <class Width>
std::shared_ptr<const Paragraph> broken(const QString& text, const QFont& font, const FormatRanges& ranges,
                                        const Width& widthOf) {
    constexpr auto wrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
    auto paragraph = shapedParagraph(text, font, ranges, wrap, {});
    layLines(paragraph->shaped, widthOf);
    std::vector<int> inserted;
    for (const TooWide& wide : tooWide(paragraph->shaped, text, widthOf))
        addEmergencyBreaks(text, font, ranges, wide, inserted);
    if (inserted.empty()) return paragraph;
    std::ranges::sort(inserted);
    inserted.erase(std::ranges::unique(inserted).begin(), inserted.end());
    paragraph = shapedParagraph(text, font, ranges, wrap, std::move(inserted));
    layLines(paragraph->shaped, widthOf);
    return paragraph;
}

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
    std::shared_ptr<const Paragraph> shaped;
    if (options.wraps) {
        shaped = broken(shown, font, ranges,
                        [&](int lineNumber) { return std::clamp(room(lineNumber).second, 1.0, unlimitedWidth); });
    } else if (shaped = ShapedParagraphs::find(shown, font, ranges); !shaped) {
        auto unwrapped = shapedParagraph(shown, font, ranges, QTextOption::NoWrap, {});
        layLines(unwrapped->shaped, [](int) { return unlimitedWidth; });
        shaped = unwrapped;
        ShapedParagraphs::keep(std::move(shown), std::move(font), std::move(ranges), std::move(unwrapped));
    }

    const Paragraph& paragraph = *paragraphs_.emplace_back(std::move(shaped));
    for (int index = 0; index < paragraph.shaped.lineCount(); ++index) {
        const QTextLine line = paragraph.shaped.lineAt(index);
        const double left = room(index).first;
        const int first = start + paragraph.fromShaped(line.textStart());
        const int length = start + paragraph.fromShaped(line.textStart() + line.textLength()) - first;
        int size = length > 0 ? 0 : fontSize(format, options.fontScale);
        for (const auto& run : runsWithin(text, first, first + length)) {
            size = std::max(size, fontSize(run.format, options.fontScale));
        }
        const Rect box{left, nextTop_, line.naturalTextWidth(), std::round(size * (ascent + descent))};
        lines_.push_back({first, length, box, box.y + std::round(size * ascent), &paragraph, start, index});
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
    const int inShaped = line.paragraph->toShaped(position - line.paragraphStart);
    return {line.box.x + shaped(line).cursorToX(inShaped), line.box.y, 0, line.box.height};
}

int TextLayout::positionAt(Point point) const {
    const Line& line = lineAt(point.y);
    const int inShaped = shaped(line).xToCursor(std::clamp(point.x - line.box.x, 0.0, unlimitedWidth));
    return line.paragraphStart + line.paragraph->fromShaped(inShaped);
}

int TextLayout::characterAt(Point point) const {
    const Line& line = lineAt(point.y);
    if (!line.box.contains(point)) return -1;
    const int inShaped = shaped(line).xToCursor(point.x - line.box.x, QTextLine::CursorOnCharacter);
    return line.paragraphStart + line.paragraph->fromShaped(inShaped);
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
