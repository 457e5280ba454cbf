// in view/bag
// does not build: 'open' is a private member of 'Screens'
// A screen that opens the bag's window of the running tree by its key, around the bag's door.
#include "view/common/frame/Screens.h"

namespace {

[[maybe_unused]] void openTheBag() { Screens::open(PanelType::PANEL_BAG_EQUIP_UPGRADE); }

}  // namespace
