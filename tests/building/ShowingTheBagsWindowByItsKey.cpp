// in view/bag
// does not build: 'showPanel' is a private member of 'PanelManager'
// A screen that shows the bag's window by its key, around the bag's door.
#include "view/common/frame/PanelManager.h"

namespace {

[[maybe_unused]] void openTheBag() { PanelManager::getInstance()->showPanel(PanelType::PANEL_BAG_EQUIP_UPGRADE); }

}  // namespace
