// in view/hud
// builds
// What a screen may do with another screen's lookup: take it as its contract and ask it for its data, and ask the frame
// whether a screen shows.
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/contracts/IBagPanel.h"

namespace {

[[maybe_unused]] void turnTheBag() {
    if (const auto bag = PanelManager::getInstance()->getPanelByType<IBagPanel>(PanelType::PANEL_BAG_EQUIP_UPGRADE))
        bag->showEquipUpgradePanel();
}

[[maybe_unused]] bool somethingShows() {
    return PanelManager::getInstance()->shows(PanelType::PANEL_BAG_EQUIP_UPGRADE) ||
           FaceManager::getInstance()->shows(FaceType::FACE_JINGYINGMAP);
}

}  // namespace
