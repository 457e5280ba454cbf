// in view/hud
// does not build: a lookup hands out a window's contract, never a class that is a node
// A screen that finds the bag's window by its key as the frame's base of every window.
#include "view/common/frame/PanelManager.h"

namespace {

[[maybe_unused]] bool bagIsBuilt() {
    return bool(PanelManager::getInstance()->getPanelByType<BasePanel>(PanelType::PANEL_BAG_EQUIP_UPGRADE));
}

}  // namespace
