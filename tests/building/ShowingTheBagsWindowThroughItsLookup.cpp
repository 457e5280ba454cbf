// in view/bag
// does not build: 'show' is a private member of 'BasePanel'
// A screen that finds the bag's window by its class and shows it, around the bag's door and the manager.
#include "view/bag/BagAndEquipUpgradePanel.h"
#include "view/common/frame/PanelManager.h"

namespace {

[[maybe_unused]] void openTheBag() {
    if (const auto bag =
            PanelManager::getInstance()->getPanelByType<BagAndEquipUpgradePanel>(PanelType::PANEL_BAG_EQUIP_UPGRADE))
        bag->show();
}

}  // namespace
