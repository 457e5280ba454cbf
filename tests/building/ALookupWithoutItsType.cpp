// in view/hud
// does not build: no matching member function for call to 'getPanelByType'
// A screen that finds the bag's window by its key without naming what it takes it as.
#include "view/common/frame/PanelManager.h"

namespace {

[[maybe_unused]] bool bagIsBuilt() {
    return bool(PanelManager::getInstance()->getPanelByType(PanelType::PANEL_BAG_EQUIP_UPGRADE));
}

}  // namespace
