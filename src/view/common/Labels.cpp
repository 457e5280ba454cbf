#include "view/common/Labels.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "components/MoneyItem.h"
#include "platform/Utf.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "utils/ColorUtil.h"

Ref<TextField> addLabel(Sprite* parent, std::string_view text, const Rect& box, Label look) {
    look.width = box.width;
    look.height = box.height;
    return parent->add(TextUtils::createTextField(text, look), box.topLeft());
}

Ref<TextField> addLabelRow(Sprite* parent, std::string_view caption, const Rect& row, const Label& look,
                           const RowOptions& options) {
    const auto name = addLabel(parent, caption, {row.x, row.y, options.column.value_or(row.width), row.height}, look);
    double x = options.column ? row.x + *options.column : name->x() + name->textWidth() + options.gap;
    if (options.picture) x += addPicture(parent, options.picture, {x, row.y})->width();
    return addLabel(parent, "", {x, row.y, row.right() - x, row.height}, look);
}

Ref<MoneyItem> addCostLine(Sprite* parent, const TextField* caption, MoneyKind kind, const MoneyLook& look,
                           double gap) {
    return parent->add(make<MoneyItem>(kind, look), caption->position() + Point{caption->textWidth() + gap, 0});
}

namespace {

/// Where each character of the name ends, in UTF-16 units, so that a surrogate pair stays whole or goes.
std::vector<std::size_t> characterEnds(const std::u16string& units) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size()) ++i;
        ends.push_back(i + 1);
    }
    return ends;
}

std::string cutName(const std::u16string& units, const std::vector<std::size_t>& ends, std::size_t kept) {
    if (kept >= ends.size()) return Utf::toUtf8(units);
    // The start keeps the odd character: a name reads from its start.
    const std::size_t first = (kept + 1) / 2, last = kept - first;
    const std::size_t tail = last == 0 ? units.size() : ends[ends.size() - last - 1];
    return Utf::toUtf8(units.substr(0, first == 0 ? 0 : ends[first - 1])) + "…" + Utf::toUtf8(units.substr(tail));
}

}  // namespace

std::string cutName(std::string_view name, int kept) {
    const std::u16string units = Utf::toUtf16(name);
    return cutName(units, characterEnds(units), std::size_t(std::max(kept, 0)));
}

void showName(TextField* field, std::string_view name, const std::function<std::string(const std::string&)>& line) {
    const std::u16string units = Utf::toUtf16(name);
    const std::vector<std::size_t> ends = characterEnds(units);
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

void centerAt(Node* node, double x) { node->setX(std::round(x - node->width() / 2)); }

std::string lettered(std::string_view markup, Lettering lettering) {
    const std::string bold = lettering.bold ? fmt::format("<b>{}</b>", markup) : std::string(markup);
    return lettering.size > 0 ? fmt::format("<font size='{}'>{}</font>", lettering.size, bold) : bold;
}

std::string linked(std::string_view event, std::string_view markup, LinkOptions options) {
    return options.underlined ? fmt::format("<a href='event:{}'><u>{}</u></a>", event, markup)
                              : fmt::format("<a href='event:{}'>{}</a>", event, markup);
}

std::string colored(std::string_view markup, Color color, Lettering lettering) {
    const std::string size = lettering.size > 0 ? fmt::format(" size='{}'", lettering.size) : "";
    return lettering.bold ? fmt::format("<font color='#{:06x}'{}><b>{}</b></font>", color, size, markup)
                          : fmt::format("<font color='#{:06x}'{}>{}</font>", color, size, markup);
}

std::string qualityColored(std::string_view markup, int quality, Lettering lettering) {
    return colored(markup, ColorUtil::levelColor(quality - 1), lettering);
}

std::string inQualityColor(std::string_view text, int quality, Lettering lettering) {
    return qualityColored(escapeMarkup(text), quality, lettering);
}
