// in view/bag
// does not build: 'enter' is a private member of 'NamedDoor'
// A screen that goes through a named door's entry to be handed the way that only a door's body gets.
#include "view/common/links/Doors.h"
#include "view/contracts/IBagPanel.h"

namespace {

[[maybe_unused]] void openTheBag() {
    BagDoor::enter(Opening{}, [](const Doorway& way) { way.showPanel(PanelType::PANEL_BAG_EQUIP_UPGRADE); });
}

}  // namespace
