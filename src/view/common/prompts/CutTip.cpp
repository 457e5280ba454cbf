#include "view/common/prompts/CutTip.h"

#include <algorithm>
#include <utility>

#include "platform/Utf.h"
#include "platform/text/LineBreaks.h"
#include "platform/text/TextLayout.h"

namespace {

constexpr std::u16string_view ellipsis = u"\u2026";
constexpr int longestCutWord = 16;  // units: a longer word is cut where the line ends

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool isBlank(char16_t unit) { return unit == u' ' || unit == u'\n' || unit == u'\u3000'; }

}  // namespace

void CutTip::keepWithin(double room) {
    cutAt(-1);
    const AutoSize follows = autoSize();
    const double boxHeight = std::max(room, 0.0) / scaleY();
    setFixedSize({contentBounds().width, boxHeight});
    if (overflows()) {
        // The most of the text that fits with its ellipsis. The search starts where the last line that the box holds
        // ends, and goes out from there in growing steps before it halves: a long text from the server is laid out a
        // few times, not once for each halving of its length. A box cuts a text laid out from its first line, so each
        // layout reaches only a little beyond the box.
        const auto& lines = layout().lines();
        std::size_t last = 0;
        while (last + 1 < lines.size() && lines[last + 1].box.bottom() <= boxHeight) ++last;
        int fits = 0, beyond = length();
        const auto tryEnd = [&](int end) {
            cutAt(end);
            const bool fitting = !overflows();
            (fitting ? fits : beyond) = end;
            return fitting;
        };
        if (beyond - fits > 1) {
            const bool up = tryEnd(std::clamp(lines[last].start + lines[last].length, fits + 1, beyond - 1));
            for (int step = 1; beyond - fits > 1; step *= 2) {
                const int end = up ? fits + step : beyond - step;
                if (end <= fits || end >= beyond || tryEnd(end) != up) break;
            }
        }
        while (beyond - fits > 1) tryEnd(fits + (beyond - fits) / 2);
        // The text is cut where a line may end: no word is broken where the line has room to end before it, and no
        // mark that opens is left before the ellipsis.
        if (const int end = LineBreaks::lastBefore(content_.text(), fits); end > 0 && fits - end < longestCutWord)
            fits = end;
        cutAt(fits);
        return;
    }
    setAutoSize(follows);
}

std::string CutTip::shownPlainText() const { return Utf::toUtf8(shownText().text()); }

StyledText CutTip::shownText() const {
    if (cutAt_ < 0) return content_;
    int end = std::min(cutAt_, content_.length());
    const std::u16string& units = content_.text();
    if (end > 0 && isHighSurrogate(units[std::size_t(end - 1)])) --end;
    while (end > 0 && isBlank(units[std::size_t(end - 1)])) --end;
    StyledText shown;
    shown.append(content_, 0, end);
    shown.append(ellipsis, length() > 0 ? *content_.formatAt(std::max(end - 1, 0)) : defaultFormat());
    return shown;
}

void CutTip::cutAt(int end) {
    if (std::exchange(cutAt_, end) != end) layoutChanged();
}
