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
// The narrowest character of the fonts, and the height of a line, as shares of the letters' size.
constexpr double narrowestShare = 0.15, lineShare = 1.16;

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

/// The text that a box of fixed size can show, even at the smallest letters of its formats and with the narrowest
/// characters only: what lies beyond is never drawn, and a long text from the server would otherwise cost its screen
/// the time of laying all of it out.
StyledText withinReach(const StyledText& text, const TextFormat& blank, Size box, bool wraps, double smallestScale) {
    double smallest = blank.size;
    for (const auto& run : text.runs()) {
        // Lines or characters that overlap may show more than any count of them.
        if (!(run.format.letterSpacing >= 0 && run.format.leading >= 0 && run.format.size > 0)) return text;
        smallest = std::min(smallest, run.format.size);
    }
    const double letters = std::max(1.0, std::floor(smallest * smallestScale));
    const double across = wraps ? box.width : std::max(box.width, farthestShown);
    const int perLine = int(std::min(std::ceil(across / (letters * narrowestShare)), farthestShown * 8)) + 1;
    const double down = std::max(box.height, farthestShown) / std::max(1.0, std::round(letters * lineShare));
    int linesLeft = int(std::ceil(down)) + 1;
    std::vector<std::pair<int, int>> kept;
    int keptLength = 0;
    for (int start = 0; start <= text.length();) {
        const int end = int(std::min(text.text().find(u'\n', std::size_t(start)), text.text().size()));
        const int keep = std::min(end - start, wraps ? linesLeft * perLine : perLine);
        kept.emplace_back(start, start + keep);
        keptLength += keep;
        linesLeft -= wraps ? std::max(1, (keep + perLine - 1) / perLine) : 1;
        if (end == text.length() || linesLeft <= 0) break;
        kept.emplace_back(end, end + 1);
        ++keptLength;
        start = end + 1;
    }
    return keptLength == text.length() ? text : stretches(text, kept);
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
    shrinkToFit_ ? layoutChanged() : contentChanged();
}

void TextField::setAutoSize(AutoSize autoSize) {
    box_ = contentBounds().size();
    autoSize_ = autoSize;
    layoutChanged();
}

void TextField::setWordWrap(bool wraps) {
    if (std::exchange(wordWrap_, wraps) != wraps) layoutChanged();
}

void TextField::setShrinkToFit(bool shrinks) {
    if (std::exchange(shrinkToFit_, shrinks) != shrinks) layoutChanged();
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
    const double smallestScale = shrinkToFit_ ? std::end(shrinkSteps)[-1] : 1;
    const StyledText shown = autoSize_ == AutoSize::None
                                 ? withinReach(shownText(), defaultFormat_, box_, wordWrap_, smallestScale)
                                 : shownText();
    TextLayout::Options options{box_.width - 2 * gutter, wordWrap_, followsTextWidth()};
    layout_ = std::make_unique<TextLayout>(shown, defaultFormat_, options);
    const double fullHeight = layout_->size().height;
    // A text that stays twice too tall even at the last step, where lines are shorter and more words fit in each, goes
    // there at once: a long list from the server would otherwise be laid out at every step.
    const double smallest = std::end(shrinkSteps)[-1];
    const bool hopeless = layout_->lines().size() > 1 && fullHeight * smallest * smallest > 2 * box_.height;
    for (double scale : shrinkSteps) {
        if (!shrinkToFit_ || fits(*layout_)) break;
        if (hopeless && scale != smallest) continue;
        options.fontScale = scale;
        layout_ = std::make_unique<TextLayout>(shown, defaultFormat_, options);
    }
    shrunkBy_ = wordWrap_ ? 0 : std::max(0.0, std::min(fullHeight, box_.height) - layout_->size().height);
    return *layout_;
}

bool TextField::fits(const TextLayout& layout) const {
    if (autoSize_ != AutoSize::None) return true;
    // A first line is always drawn whole, however low the box.
    return layout.size().width <= box_.width - gutter &&
           (layout.lines().size() == 1 || layout.size().height <= box_.height);
}

double TextField::textWidth() const { return layout().size().width; }
double TextField::textHeight() const { return layout().size().height; }
int TextField::numLines() const { return int(layout().lines().size()); }
bool TextField::overflows() const { return !fits(layout()); }

Rect TextField::rangeBounds(int start, int end) const {
    Rect bounds = layout().caretAt(start);
    const auto& line = layout().lines()[std::size_t(layout().lineOf(start))];
    bounds.width = (end < line.start + line.length ? layout().caretAt(end).x : line.box.right()) - bounds.x;
    return bounds.moved(layoutOrigin());
}

int TextField::maxScrollV() const {
    if (autoSize_ != AutoSize::None) return 1;
    const auto& lines = layout().lines();
    const auto restFits = [&](const auto& line) { return lines.back().box.bottom() - line.box.y <= box_.height; };
    return std::min(numLines(), 1 + int(std::ranges::find_if(lines, restFits) - lines.begin()));
}

void TextField::setScrollV(int line) {
    scrollV_ = std::clamp(line, 1, maxScrollV());
    contentChanged();
}

int TextField::lastShownLine() const {
    const auto& lines = layout().lines();
    int last = scrollV() - 1;
    const double bottom = lines[std::size_t(last)].box.y + contentBounds().height;
    while (last + 1 < numLines() && lines[std::size_t(last + 1)].box.bottom() <= bottom) ++last;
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
    const int character = layout().characterAt(globalToLocal(event.stagePoint) - layoutOrigin());
    if (character < 0) return;
    const std::string link = formatAt(character).link;
    if (link.starts_with(eventScheme)) linkActivated.emit(link.substr(eventScheme.size()));
}
