// in view/bag
// does not build: use of undeclared identifier 'ScreenLocks'
// A screen that unlocks every screen for a while, to show one by its key: there are no locks to open.
#include "view/common/links/Doors.h"

namespace {

[[maybe_unused]] void openTheBag() {
    const ScreenLocks::Open byKey;
    Doors::open(PanelType::PANEL_BAG_EQUIP_UPGRADE);
}

}  // namespace
