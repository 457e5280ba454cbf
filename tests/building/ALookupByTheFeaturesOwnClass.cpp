// in view/hud
// does not build: a lookup hands out a window's contract, never a class that is a node
// A screen that finds the bag's window by its class, which is a node that it could put on the stage.
#include "view/bag/BagAndEquipUpgradePanel.h"
#include "view/common/frame/PanelManager.h"

namespace {

[[maybe_unused]] void turnTheBag() {
    if (const auto bag =
            PanelManager::getInstance()->getPanelByType<BagAndEquipUpgradePanel>(PanelType::PANEL_BAG_EQUIP_UPGRADE))
        bag->showEquipUpgradePanel();
}

}  // namespace
