/*
 * Passes a tap on a chip place to its callback with the place's index; on the phone look a place
 * that is enabled ignores the tap.
 */
#include "view/chips/ChipItemGrid.h"

namespace {

constexpr ChipItemGridBase::Look phoneLook{.tapsOnlyWhileLocked = true};
constexpr ChipItemGridBase::Look webLook{.tapsOnlyWhileLocked = false};

}  // namespace

ChipItemGrid::ChipItemGrid(ItemGridType type) : ChipItemGridBase(type, phoneLook) {}
WebChipItemGrid::WebChipItemGrid(ItemGridType type) : ChipItemGridBase(type, webLook) {}

void ChipItemGridBase::tapItem(Event&) {
    if (look_.tapsOnlyWhileLocked && enable()) return;
    if (callBackFunction) callBackFunction(gridIndex);
}
