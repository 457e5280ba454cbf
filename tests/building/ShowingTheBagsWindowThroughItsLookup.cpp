// in view/bag
// does not build: 'show' is a private member of 'BasePanel'
// A screen that finds the bag's window by its contract, casts it back to its class and shows it, around the bag's door
// and the manager.
#include "view/bag/BagAndEquipUpgradePanel.h"
#include "view/common/frame/PanelManager.h"
#include "view/contracts/IBagPanel.h"

namespace {

[[maybe_unused]] void openTheBag() {
    const auto bag = PanelManager::getInstance()->getPanelByType<IBagPanel>(PanelType::PANEL_BAG_EQUIP_UPGRADE);
    if (const auto window = cast<BagAndEquipUpgradePanel>(bag)) window->show();
}

}  // namespace
