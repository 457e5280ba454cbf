/*
 * Places items in a grid that fills each row from the left before starting the next.
 * `setDataProvider` clears the old items and passes the new ones through `addItem` to `layout`,
 * with `count_` as the cell index.
 */
#include "components/TileList.h"

#include <stdexcept>

void TileList::init(int cols, int rows, double horizontalGap, double verticalGap, double x, double y) {
    setCols(cols);
    setRows(rows);
    hGap = horizontalGap;
    vGap = verticalGap;
    offsetX = x;
    offsetY = y;
}

void TileList::setCols(int cols) {
    if (cols < 1) throw std::invalid_argument("列数不能小于1");  // no fewer columns than 1
    cols_ = cols;
}

void TileList::setRows(int rows) {
    if (rows < 1) throw std::invalid_argument("行数不能小于1");  // no fewer rows than 1
    rows_ = rows;
}

void TileList::setDataProvider(const DisplayUtils::Items& items) {
    items_ = std::vector<Ref<Node>>(items.begin(), items.end());
    removeChildren();
    graphics().clear();
    count_ = 0;
    if (!items_.empty() && items_.front()) itemHeight_ = toInt(items_.front()->height());
    for (const auto& item : items_) {
        addItem(item);
        // Counts a null item too, which is what leaves its cell empty.
        ++count_;
    }
    // Read after the fill, because `layout` sets the content height that `height()` returns.
    const Rect area{0, 0, localBounds().width, height()};
    graphics().beginFill(0, 0).drawRect(area);
}

void TileList::addItem(Node* item) {
    if (item) layout(item, count_);
}

void TileList::layout(Node* item, int index) {
    // With 3 columns, index 7 falls in row 2, column 1, both counted from 0.
    const int row = index / cols_, column = index % cols_;
    item->setPosition((item->width() + hGap) * column + offsetX, (item->height() + vGap) * row + offsetY);
    contentHeight_ = toInt(itemHeight_ * (row + 1) + vGap * row);
    addChild(item);
}
