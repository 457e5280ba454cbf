// in view/bag
// does not build: calling a private constructor of class 'Doorway'
// A screen that makes itself the way that only a door is handed, to show the bag's window by its key.
#include "view/common/links/Doors.h"

namespace {

[[maybe_unused]] void openTheBag() {
    const Doorway way;
    way.showPanel(PanelType::PANEL_BAG_EQUIP_UPGRADE);
}

}  // namespace
