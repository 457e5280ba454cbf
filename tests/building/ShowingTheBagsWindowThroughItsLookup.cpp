// in view/hud
// does not build: 'show' is a protected member of 'BasePanel'
// A screen that finds the bag's window by its key and shows it, around the bag's door and the manager.
#include "view/common/frame/PanelManager.h"

namespace {

[[maybe_unused]] void openTheBag() {
    if (const auto bag = PanelManager::getInstance()->getPanelByType(PanelType::PANEL_BAG_EQUIP_UPGRADE)) bag->show();
}

}  // namespace
