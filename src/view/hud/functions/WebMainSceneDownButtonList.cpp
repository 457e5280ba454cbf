/*
 * Lays out the lower functions in a row of slots and slides the older buttons aside while a new
 * one flies in.
 */
#include "view/hud/functions/WebMainSceneDownButtonList.h"

#include "components/Pick.h"
#include "shell/GameConfig.h"

namespace {

constexpr Point ipadStart{365, 695}, webStart{355, 526};
const Point& startLook() { return pickByTablet(ipadStart, webStart); }  // of the first slot
constexpr int slots = 10;
constexpr double slotWidth = 65, moveTime = 2;  // seconds

}  // namespace

void WebMainSceneDownButtonList::showDownMainButton() {
    for (const auto& function : openedFunctions()) addFunction(function);
    refreshBagFull();
}

Point WebMainSceneDownButtonList::cellPlace(int cell) const {
    // Cell 0 is the rightmost slot, 9 * 65 = 585 from the start, and cell 9 lies on the start
    // itself.
    return startLook() + Point{(slots - 1 - cell) * slotWidth, 0};
}

void WebMainSceneDownButtonList::insert(const OpenedFuncInfoData* function, bool) {
    Button* button = addFunction(function);
    // Must come before flyIn, whose tween it would otherwise replace.
    moveToCells(moveTime);
    button ? flyIn(button, function, moveTime) : announceNext();
}
