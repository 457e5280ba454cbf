/*
 * Draws rank rows and their headings from one shared Look, so that texts and headings stand in the
 * same columns. addList makes the list, its rows create their labels in build, and the caller's
 * fill puts in the texts through setTexts.
 */
#include "view/tvtwar/KuaFuRankRow.h"

#include "lang/Texts.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "view/common/Labels.h"

namespace {

constexpr Color lineColor = 0xAAB4C8;
constexpr double lineAlpha = 0.4;

}  // namespace

void KuaFuRankRow::build() {
    const Look& look = look_;
    for (std::size_t i = 0; i < look.columns.size(); ++i) {
        columns.push_back(
            addLabel(this, "", look.columns[i],
                     {.size = look.textSize,
                      .color = 0xFFFFFF,
                      .align = look.centresLast && i + 1 == look.columns.size() ? Align::Center : Align::Left}));
    }
    // The line takes the last unit of the row's height, inside the row, so it does not reach into
    // the next one.
    add(make<Shape>())->graphics().beginFill(lineColor, lineAlpha).drawRect(0, look.height - 1, width_, 1).endFill();
}

Ref<RowList<KuaFuRankRow>> KuaFuRankRow::addList(Sprite* owner, const Look& look, Rect place,
                                                 Callback<void(KuaFuRankRow&, int)> fill) {
    // The row factory copies the width but keeps `look` by reference, as each row does, so the
    // Look must outlive the list.
    const double width = place.width;
    return owner->add(
        RowList<KuaFuRankRow>::create(
            {.step = {0, look.height}, .view = {place.width, place.height}},
            {.make = {owner, [&look, width] { return make<KuaFuRankRow>(look, width); }}, .fill = std::move(fill)}),
        place.topLeft());
}

void KuaFuRankRow::setTexts(const std::vector<std::string>& texts) {
    // The shorter of the two sizes decides: with three texts for four columns, the fourth keeps
    // what it showed before.
    for (std::size_t i = 0; i < columns.size() && i < texts.size(); ++i) columns[i]->setText(texts[i]);
}

void KuaFuRankRow::addHeadings(Sprite* parent, const Look& look, const Rect& header, const std::vector<int>& headings,
                               int size) {
    for (std::size_t i = 0; i < look.columns.size() && i < headings.size(); ++i) {
        // The column gives x and width, the header y and height.
        const Rect& column = look.columns[i];
        addLabel(parent, tr(headings[i]), {header.x + column.x, header.y, column.width, header.height},
                 {.size = size,
                  .align = look.centresLast && i + 1 == look.columns.size() ? Align::Center : Align::Left,
                  .bold = true});
    }
}
