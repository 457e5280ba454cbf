// in view/bag
// does not build: 'holder' is a private member of 'BasePanel'
// A screen that finds the bag's window by its class and puts it on the windows' layer itself, where the frame would
// not know that it shows.
#include "view/bag/BagAndEquipUpgradePanel.h"
#include "view/common/frame/PanelManager.h"

namespace {

[[maybe_unused]] void openTheBag() {
    const auto bag =
        PanelManager::getInstance()->getPanelByType<BagAndEquipUpgradePanel>(PanelType::PANEL_BAG_EQUIP_UPGRADE);
    if (auto layer = BasePanel::holder.lock(); layer && bag) layer->add(bag);
}

}  // namespace
