// in view/bag
// does not build: 'holder' is a private member of 'BasePanel'
// A screen that finds the bag's window by its contract, casts it to a sprite and puts it on the windows' layer itself,
// where the frame would not know that it shows.
#include "view/common/frame/PanelManager.h"
#include "view/contracts/IBagPanel.h"

namespace {

[[maybe_unused]] void openTheBag() {
    const auto bag = PanelManager::getInstance()->getPanelByType<IBagPanel>(PanelType::PANEL_BAG_EQUIP_UPGRADE);
    if (auto layer = BasePanel::holder.lock(); layer && bag) layer->addChild(cast<Sprite>(bag));
}

}  // namespace
