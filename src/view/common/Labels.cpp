/*
 * Places labels, captioned rows and cost lines for screens, and wraps text in mark-up. Rows and
 * cost lines measure the caption's text to find where the value starts, so the caption must have
 * its text by then. Of the mark-up functions only `inQualityColor` escapes its text; the others
 * insert what they get unchanged.
 */
#include "view/common/Labels.h"

#include <fmt/format.h>

#include "components/MoneyItem.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "utils/ColorUtil.h"

// The box overrides any width and height that the caller put in `look`.
Ref<TextField> addLabel(Sprite* parent, std::string_view text, const Rect& box, Label look) {
    look.width = box.width;
    look.height = box.height;
    return parent->add(TextUtils::createTextField(text, look), box.topLeft());
}

Ref<TextField> addLabelRow(Sprite* parent, std::string_view caption, const Rect& row, const Label& look,
                           const RowOptions& options) {
    const auto name = addLabel(parent, caption, {row.x, row.y, options.column.value_or(row.width), row.height}, look);
    // With a row at 36 and a caption text 80 wide, the value starts at 36 + 80 + 8 = 124; with a
    // column of 120 it starts at 156, however long the caption. A picture 30 wide moves either
    // start by 30.
    double x = options.column ? row.x + *options.column : name->x() + name->textWidth() + options.gap;
    if (options.picture) x += addPicture(parent, options.picture, {x, row.y})->width();
    return addLabel(parent, "", {x, row.y, row.right() - x, row.height}, look);
}

Ref<MoneyItem> addCostLine(Sprite* parent, const TextField* caption, MoneyKind kind, const MoneyLook& look,
                           double gap) {
    return parent->add(make<MoneyItem>(kind, look), caption->position() + Point{caption->textWidth() + gap, 0});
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
    // The size brings its own leading space, so the tag is well formed with or without it.
    const std::string size = lettering.size > 0 ? fmt::format(" size='{}'", lettering.size) : "";
    return lettering.bold ? fmt::format("<font color='#{:06x}'{}><b>{}</b></font>", color, size, markup)
                          : fmt::format("<font color='#{:06x}'{}>{}</font>", color, size, markup);
}

std::string qualityColored(std::string_view markup, int quality, Lettering lettering) {
    // Qualities count from 1 and colour levels from 0, so quality 1 takes level 0.
    return colored(markup, ColorUtil::levelColor(quality - 1), lettering);
}

std::string inQualityColor(std::string_view text, int quality, Lettering lettering) {
    return qualityColored(escapeMarkup(text), quality, lettering);
}
