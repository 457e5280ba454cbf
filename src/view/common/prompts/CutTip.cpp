#include "view/common/prompts/CutTip.h"

#include <algorithm>
#include <utility>

#include "platform/Utf.h"
#include "platform/text/LineBreaks.h"

namespace {

constexpr std::u16string_view ellipsis = u"\u2026";
constexpr int longestCutWord = 16;  // units: a longer word is cut where the line ends

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool isBlank(char16_t unit) { return unit == u' ' || unit == u'\n' || unit == u'\u3000'; }

}  // namespace

void CutTip::keepWithin(double room) {
    cutAt(-1);
    const AutoSize follows = autoSize();
    setAutoSize(AutoSize::None);
    setHeight(std::max(room, 0.0) / scaleY());
    if (overflows()) {
        // The most of the text that fits with its ellipsis: a box cuts a text laid out from its first line, so the
        // search lays out only what reaches a little beyond the box.
        int fits = 0, beyond = length();
        while (beyond - fits > 1) {
            const int middle = fits + (beyond - fits) / 2;
            cutAt(middle);
            (overflows() ? beyond : fits) = middle;
        }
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
