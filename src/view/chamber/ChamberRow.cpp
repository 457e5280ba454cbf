/*
 * Builds the shared body of a chamber list row: an optional separator, one empty label a cell, and
 * an invisible area that takes touches. Subclasses run build() first, then refill the labels
 * through setCells().
 */
#include "view/chamber/ChamberRow.h"

#include "view/common/Labels.h"

void ChamberRow::build() {
    const Look& look = look_;
    if (look.line) {
        const auto line = addPicture(this, look.line, look.linePlace);
        if (look.lineWidth > 0) line->setWidth(look.lineWidth);
    }
    for (const RowCell& cell : look.cells) {
        cells_.push_back(addLabel(this, "", cell.box, {.size = look.textSize, .color = 0xFFFFFF, .align = cell.align}));
    }
    // The whole row takes the touch, not only its texts.
    double width = look.touch.width, height = look.touch.height;
    // Without a full touch size the area ends at the last cell's right edge, so cells must be
    // listed from left to right.
    if (look.touch.width <= 0 || look.touch.height <= 0) {
        width = look.cells.empty() ? 0 : look.cells.back().box.right();
        for (const RowCell& cell : look.cells) height = std::max(height, cell.box.bottom());
    }
    graphics().beginFill(0, 0).drawRect(0, 0, width, height).endFill();
}

void ChamberRow::setCells(const std::vector<std::string>& texts, Color color) {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        // Cells beyond the given texts are blanked, so a reused row keeps nothing old.
        cells_[i]->setText(i < texts.size() ? texts[i] : "");
        cells_[i]->setTextColor(color);
    }
}

void addColumnHeads(Sprite* parent, Point place, const std::vector<RowCell>& cells,
                    const std::vector<std::string>& texts, int size, Color color) {
    for (std::size_t i = 0; i < cells.size() && i < texts.size(); ++i) {
        Rect box = cells[i].box;
        box.x += place.x;
        // The cell's own y is dropped, which puts every head on one line.
        box.y = place.y;
        addLabel(parent, texts[i], box, {.size = size, .color = color});
    }
}
