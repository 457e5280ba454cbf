#include "platform/text/TextField.h"

#include <QPainter>
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Utf.h"
#include "platform/display/QtGeometry.h"
#include "platform/text/Markup.h"
#include "platform/text/TextLayout.h"

namespace {

constexpr double shrinkSteps[] = {0.94, 0.88, 0.82, 0.76, 0.7};
constexpr std::string_view eventScheme = "event:";
// Farther than any box shows text, across or down, however it is sized to its text afterwards: the stages are some
// 1000 wide and 800 high.
constexpr double farthestShown = 2048;
// The narrowest character of the fonts, one narrower than most, and the height of a line, as shares of the letters'
// size.
constexpr double narrowestShare = 0.15, narrowShare = 0.45, lineShare = 1.16;
// How far beyond its box, in letters or lines, a text cut to the box must still reach: what the cut changes of the
// shaping of the last letters and of the breaking of the last line stays out of sight.
constexpr double reachBeyond = 2;

/// The stretches of the text, in order, as one text.
StyledText stretches(const StyledText& text, const std::vector<std::pair<int, int>>& kept) {
    StyledText result;
    auto run = text.runs().begin();
    for (const auto& [start, end] : kept) {
        while (run != text.runs().end() && run->end <= start) ++run;
        for (auto part = run; part != text.runs().end() && part->start < end; ++part) {
            const int from = std::max(start, part->start), to = std::min(end, part->end);
            result.append(std::u16string_view(text.text()).substr(std::size_t(from), std::size_t(to - from)),
                          part->format);
        }
    }
    return result;
}

/// A text cut short: `ends` are the places in it where a line lost its end, and `below` tells whether lines under it
/// were left out.
struct Cut {
    StyledText text;
    std::vector<std::pair<int, int>> kept;  // of the whole text, in order
    std::vector<int> ends;
    bool below = false;

    bool cutsAnything() const { return below || !ends.empty(); }
};

/// The text that a reach of this size shows at most, even at the smallest letters of its formats and with characters
/// of that share of their size only: what lies beyond is never drawn, and a long text from the server would otherwise
/// cost its screen the time of laying all of it out.
Cut withinReach(const StyledText& text, const TextFormat& blank, Size reach, bool wraps, double smallestScale,
                double narrowest = narrowestShare) {
    double smallest = blank.size;
    for (const auto& run : text.runs()) {
        // Lines or characters that overlap may show more than any count of them.
        if (!(run.format.letterSpacing >= 0 && run.format.leading >= 0 && run.format.size > 0)) return {text};
        smallest = std::min(smallest, run.format.size);
    }
    const double letters = std::max(1.0, std::floor(smallest * smallestScale));
    const int perLine = int(std::min(std::ceil(reach.width / (letters * narrowest)), farthestShown * 8)) + 1;
    int linesLeft = int(std::ceil(reach.height / std::max(1.0, std::round(letters * lineShare)))) + 1;
    Cut cut;
    auto& kept = cut.kept;
    int keptLength = 0;
    for (int start = 0; start <= text.length();) {
        const int end = int(std::min(text.text().find(u'\n', std::size_t(start)), text.text().size()));
        const int keep = std::min(end - start, wraps ? linesLeft * perLine : perLine);
        kept.emplace_back(start, start + keep);
        keptLength += keep;
        if (keep < end - start) wraps ? void(cut.below = true) : cut.ends.push_back(keptLength);
        linesLeft -= wraps ? std::max(1, (keep + perLine - 1) / perLine) : 1;
        if (end == text.length()) break;
        if (linesLeft <= 0) {
            cut.below = true;
            break;
        }
        kept.emplace_back(end, end + 1);
        ++keptLength;
        start = end + 1;
    }
    if (!cut.cutsAnything()) return {text};
    cut.text = stretches(text, kept);
    return cut;
}

/// Lines laid out right to left are drawn from the end of their text, which a cut would take away.
bool hasRightToLeft(const std::u16string& text) {
    constexpr char16_t firstRightToLeft = 0x590;  // Hebrew
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < firstRightToLeft) continue;
        char32_t character = text[i];
        if (QChar::isHighSurrogate(text[i]) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1])) {
            character = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (QChar::direction(character)) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI: return true;
            default: break;
        }
    }
    return false;
}

double largestSize(const StyledText& text, const TextFormat& blank) {
    double largest = blank.size;
    for (const auto& run : text.runs()) largest = std::max(largest, run.format.size);
    return largest;
}

}  // namespace

TextField::TextField() { setTouchable(true); }
TextField::~TextField() = default;

std::string TextField::text() const { return Utf::toUtf8(content_.text()); }

void TextField::setText(std::string_view text) {
    StyledText content;
    content.append(Utf::toUtf16(text), defaultFormat_);
    replaceContent(std::move(content));
}

void TextField::setMarkup(std::string_view markup) { replaceContent(parseMarkup(markup, defaultFormat_)); }

void TextField::replaceContent(StyledText content) {
    // Screens set the same text again every frame or second; that must not repaint.
    if (content == content_) return;
    content_ = std::move(content);
    textReplaced();
    layoutChanged();
}

void TextField::setDefaultFormat(const TextFormat& format) {
    defaultFormat_ = format;
    if (length() == 0) layoutChanged();
}

void TextField::applyFormat(const std::function<void(TextFormat&)>& change, int start, int end) {
    content_.restyle(start, end < 0 ? length() : end, change);
    layoutChanged();
}

const TextFormat& TextField::formatAt(int position) const {
    return length() > 0 ? *content_.formatAt(position) : defaultFormat_;
}

void TextField::setTextColor(Color color) {
    defaultFormat_.color = color;
    applyFormat([=](TextFormat& format) { format.color = color; });
}

void TextField::setWidth(double width) {
    if (!std::isfinite(width) || box_.width == width) return;
    box_.width = std::max(0.0, width);
    layoutChanged();
}

void TextField::setHeight(double height) {
    if (!std::isfinite(height) || box_.height == height) return;
    box_.height = std::max(0.0, height);
    // A text cut to the box's height lacks the lines that a higher box shows.
    shrinkToFit_ || !kept_.empty() ? layoutChanged() : contentChanged();
}

void TextField::setAutoSize(AutoSize autoSize) {
    box_ = contentBounds().size();
    autoSize_ = autoSize;
    layoutChanged();
}

void TextField::setFixedSize(Size size) {
    box_ = {std::max(0.0, size.width), std::max(0.0, size.height)};
    autoSize_ = AutoSize::None;
    layoutChanged();
}

void TextField::setWordWrap(bool wraps) {
    if (std::exchange(wordWrap_, wraps) != wraps) layoutChanged();
}

void TextField::setShrinkToFit(bool shrinks) {
    if (std::exchange(shrinkToFit_, shrinks) != shrinks) layoutChanged();
}

void TextField::setSmallestLetterScale(double share) {
    const auto step = std::ranges::find_if(shrinkSteps, [&](double scale) { return scale <= share + 1e-9; });
    const double smallest = step == std::end(shrinkSteps) ? std::end(shrinkSteps)[-1] : *step;
    if (std::exchange(smallestLetterScale_, smallest) != smallest && shrinkToFit_) layoutChanged();
}

void TextField::setBackground(std::optional<Color> color) {
    background_ = color;
    contentChanged();
}

void TextField::setBorder(std::optional<Color> color) {
    border_ = color;
    contentChanged();
}

void TextField::layoutChanged() {
    layout_ = nullptr;
    contentChanged();
    if (!followsTextWidth() || autoSize_ == AutoSize::Left) return;
    const double growth = contentBounds().width - box_.width;
    box_.width += growth;
    Node::setX(x() - growth * scaleX() * (autoSize_ == AutoSize::Center ? 0.5 : 1));
}

const TextLayout& TextField::layout() const {
    if (layout_) return *layout_;
    whole_ = nullptr;
    kept_.clear();
    const StyledText text = shownText();
    const double smallestScale = shrinkToFit_ ? smallestLetterScale_ : 1;
    // A box that shows only its own size, from its first line, lays out only the text that reaches a little beyond it,
    // at every step of shrinking: the same letters show as of the whole text, which is laid out only when asked for its
    // size. Where the text falls short of that reach, as one of many joined or combined characters may, the whole is
    // laid out instead.
    if (autoSize_ == AutoSize::None && scrollV_ == 1 && !showsBeyondItsBox() && !hasRightToLeft(text.text())) {
        const double letters = largestSize(text, defaultFormat_) * reachBeyond;
        const Size reach{box_.width + letters, box_.height + letters * lineShare};
        // Most texts reach far enough with characters of a narrow share; the others are cut again for the narrowest.
        for (const double narrowest : {narrowShare, narrowestShare}) {
            const Cut cut = withinReach(text, defaultFormat_, reach, wordWrap_, smallestScale, narrowest);
            if (!cut.cutsAnything()) break;
            if (layOut(cut.text, &cut.ends, cut.below)) {
                kept_ = cut.kept;
                return *layout_;
            }
        }
    }
    layOut(autoSize_ == AutoSize::None ? wholeText() : text, nullptr, false);
    return *layout_;
}

StyledText TextField::wholeText() const {
    const double smallestScale = shrinkToFit_ ? smallestLetterScale_ : 1;
    const Size reach{wordWrap_ ? box_.width : std::max(box_.width, farthestShown),
                     std::max(box_.height, farthestShown)};
    return withinReach(shownText(), defaultFormat_, reach, wordWrap_, smallestScale).text;
}

bool TextField::layOut(const StyledText& shown, const std::vector<int>* cutEnds, bool cutBelow) const {
    TextLayout::Options options{box_.width - 2 * gutter, wordWrap_, followsTextWidth()};
    const auto make = [&] {
        layout_ = std::make_unique<TextLayout>(shown, defaultFormat_, options);
        if (!cutEnds) return true;
        // The kept text must reach beyond the box by as much as it was cut for.
        const double letters = largestSize(shown, defaultFormat_) * options.fontScale * reachBeyond;
        const bool across = std::ranges::all_of(*cutEnds, [&](int end) {
            return layout_->lines()[std::size_t(layout_->lineOf(end - 1))].box.right() >= box_.width + letters;
        });
        return across && (!cutBelow || layout_->size().height >= box_.height + letters * lineShare);
    };
    if (!make()) return false;
    scale_ = 1;
    const double fullHeight = layout_->size().height;
    // A text that stays twice too tall even at the last step, where lines are shorter and more words fit in each, goes
    // there at once: a long list from the server would otherwise be laid out at every step.
    const double smallest = smallestLetterScale_;
    const bool hopeless = layout_->lines().size() > 1 && fullHeight * smallest * smallest > 2 * box_.height;
    // A text cut short of its reach runs beyond the box at every step (each is made to), so none but the last is drawn:
    // a long name from the server, cut again and again to fit its cell, would otherwise be laid out at all of them.
    const bool cutShort = cutEnds && (!cutEnds->empty() || cutBelow);
    for (double scale : shrinkSteps) {
        if (!shrinkToFit_ || scale < smallest || fits(*layout_)) break;
        if ((hopeless || cutShort) && scale != smallest) continue;
        options.fontScale = scale;
        if (!make()) return false;
        scale_ = scale;
    }
    shrunkBy_ = wordWrap_ ? 0 : std::max(0.0, std::min(fullHeight, box_.height) - layout_->size().height);
    return true;
}

const TextLayout& TextField::whole() const {
    const TextLayout& shown = layout();
    if (kept_.empty()) return shown;
    if (!whole_) {
        const TextLayout::Options options{box_.width - 2 * gutter, wordWrap_, followsTextWidth(), scale_};
        whole_ = std::make_unique<TextLayout>(wholeText(), defaultFormat_, options);
    }
    return *whole_;
}

bool TextField::fits(const TextLayout& layout) const {
    if (autoSize_ != AutoSize::None) return true;
    // A first line is always drawn whole, however low the box.
    return layout.size().width <= box_.width - gutter &&
           (layout.lines().size() == 1 || layout.size().height <= box_.height);
}

double TextField::textWidth() const { return whole().size().width; }
double TextField::textHeight() const { return whole().size().height; }
int TextField::numLines() const { return int(whole().lines().size()); }
bool TextField::overflows() const { return !fits(layout()); }
double TextField::letterScale() const {
    layout();
    return scale_;
}

Rect TextField::rangeBounds(int start, int end) const {
    const TextLayout& laidOut = whole();
    Rect bounds = laidOut.caretAt(start);
    const auto& line = laidOut.lines()[std::size_t(laidOut.lineOf(start))];
    bounds.width = (end < line.start + line.length ? laidOut.caretAt(end).x : line.box.right()) - bounds.x;
    return bounds.moved(layoutOrigin());
}

int TextField::maxScrollV() const {
    if (autoSize_ != AutoSize::None) return 1;
    const auto& lines = whole().lines();
    const auto restFits = [&](const auto& line) { return lines.back().box.bottom() - line.box.y <= box_.height; };
    return std::min(numLines(), 1 + int(std::ranges::find_if(lines, restFits) - lines.begin()));
}

void TextField::setScrollV(int line) {
    const int first = std::clamp(line, 1, maxScrollV());
    // Lines further down than a text cut to its box reaches show once it scrolls.
    if (std::exchange(scrollV_, first) != first && !kept_.empty()) layout_ = nullptr;
    contentChanged();
}

int TextField::lastShownLine() const {
    const auto& lines = layout().lines();
    int last = scrollV() - 1;
    const double bottom = lines[std::size_t(last)].box.y + contentBounds().height;
    while (last + 1 < int(lines.size()) && lines[std::size_t(last + 1)].box.bottom() <= bottom) ++last;
    return last;
}

Point TextField::layoutOrigin() const {
    const auto& first = layout().lines()[std::size_t(scrollV() - 1)];
    const double shownHeight = layout().lines()[std::size_t(lastShownLine())].box.bottom() - first.box.y;
    // Many boxes are exactly as high as their text: the gutter gives way before the descenders do.
    const double top = std::clamp(contentBounds().height - shownHeight, 0.0, gutter + std::floor(shrunkBy_ / 2));
    return {gutter - scrollX_, top - first.box.y};
}

Rect TextField::contentBounds() const {
    if (autoSize_ == AutoSize::None) return {0, 0, box_.width, box_.height};
    return {0, 0, wordWrap_ ? box_.width : textWidth() + 2 * gutter, textHeight() + 2 * gutter};
}

void TextField::paintContent(QPainter& painter) const {
    const QRectF box = toQt(contentBounds());
    if (background_) painter.fillRect(box, toQt(*background_, 1));
    if (border_) {
        painter.setPen(toQt(*border_, 1));
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // A scrolled line starts at a character, and what lies before it stays out of the gutter.
    painter.setClipRect(box.adjusted(scrollX_ > 0 ? gutter : 0, -gutter, 0, gutter));
    painter.translate(toQt(layoutOrigin()));
    paintMarks(painter);
    layout().paint(painter, scrollV() - 1, lastShownLine());
}

void TextField::handleEvent(Event& event) {
    if (event.type != EventType::Click) return;
    int character = layout().characterAt(globalToLocal(event.stagePoint) - layoutOrigin());
    if (character < 0) return;
    // Of the text that was kept, in the whole.
    for (const auto& [start, end] : kept_) {
        if (character < end - start) {
            character += start;
            break;
        }
        character -= end - start;
    }
    const std::string link = formatAt(character).link;
    if (link.starts_with(eventScheme)) linkActivated.emit(link.substr(eventScheme.size()));
}
