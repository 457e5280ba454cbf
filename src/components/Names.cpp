#include "components/Names.h"

#include <algorithm>
#include <vector>

#include "platform/Utf.h"
#include "platform/text/Graphemes.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"

namespace {

/// The name with `kept` of its characters, which end in UTF-16 units at `ends`.
std::string cutName(const std::u16string& units, const std::vector<int>& ends, std::size_t kept) {
    if (kept >= ends.size()) return Utf::toUtf8(units);
    // The start keeps the odd character: a name reads from its start.
    const std::size_t first = (kept + 1) / 2, last = kept - first;
    const std::size_t head = first == 0 ? 0 : std::size_t(ends[first - 1]);
    const std::size_t tail = last == 0 ? units.size() : std::size_t(ends[ends.size() - last - 1]);
    return Utf::toUtf8(std::u16string_view(units).substr(0, head)) + "…" +
           Utf::toUtf8(std::u16string_view(units).substr(tail));
}

}  // namespace

std::string cutName(std::string_view name, int kept) {
    const std::u16string units = Utf::toUtf16(name);
    return cutName(units, Graphemes::ends(units), std::size_t(std::max(kept, 0)));
}

int characterCount(std::string_view name) { return int(Graphemes::ends(Utf::toUtf16(name)).size()); }

void showName(TextField* field, std::string_view name, const std::function<std::string(const std::string&)>& line) {
    const std::u16string units = Utf::toUtf16(name);
    const std::vector<int> ends = Graphemes::ends(units);
    const auto show = [&](std::size_t kept) {
        field->setMarkup(line(cutName(units, ends, kept)));
        return !field->overflows() && field->letterScale() >= readableScale;
    };
    if (show(ends.size()) || ends.size() <= 1) return;
    // While it looks for the cut, the field shrinks the letters no further than it may take a name's, so that a cut
    // which does not fit is not laid out smaller still.
    const double smallest = field->smallestLetterScale();
    field->setSmallestLetterScale(std::max(smallest, readableScale));
    // The most characters that fit: from a few up in doubling steps, then in halves between the last two. A name of
    // hundreds of characters is laid out a few times, and never whole again.
    std::size_t fits = 1, overflows = ends.size();
    for (std::size_t kept = 8; kept < overflows; kept *= 2) (show(kept) ? fits : overflows) = kept;
    while (overflows - fits > 1) {
        const std::size_t middle = fits + (overflows - fits) / 2;
        (show(middle) ? fits : overflows) = middle;
    }
    field->setSmallestLetterScale(smallest);
    show(fits);
}

void showName(TextField* field, std::string_view name) {
    showName(field, name, [](const std::string& shown) { return escapeMarkup(shown); });
}
