// in view/bag
// does not build: 'enter' is a private member of 'NamedDoor'
// Nor does a door of the screen's own, derived from the named doors' base, get the way that only a door's body gets.
#include "view/common/links/Doors.h"

namespace {

struct BackDoor : NamedDoor {
    static void open() {
        enter(Opening{}, [](const Doorway& way) { way.showPanel(PanelType::PANEL_BAG_EQUIP_UPGRADE); });
    }
};

[[maybe_unused]] void openTheBag() { BackDoor::open(); }

}  // namespace
