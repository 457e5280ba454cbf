/*
 * Holds one page of slots over a see-through rectangle of the given size, and swaps them as a
 * whole list.
 */
#include "view/common/items/ItemPage.h"

ItemPage::ItemPage(double width, double height) {
    graphics().beginFill(0, 0).drawRect(0, 0, width, height).endFill();
    setTouchable(false);
}

void ItemPage::setListData(const DisplayUtils::Items& nodes) {
    for (Node* node : std::exchange(itemArr, {nodes.begin(), nodes.end()})) removeChild(node);
    for (Node* node : nodes) addChild(node);
}
