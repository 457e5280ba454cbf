#include "handler/JewelryallanceHandler.h"

#include "shell/GameConfig.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/contracts/IJewelUnion.h"
#include "view/gems/ReceiveYuanShiPanel.h"

namespace {

Ref<IJewelUnion> floors() {
    if (GameConfig::isPhone())
        return FaceManager::getInstance()->getFaceByType<IJewelUnion>(FaceType::FACE_JEWEL_UNION);
    return PanelManager::getInstance()->getPanelByType<IJewelUnion>(PanelType::PANEL_JEWEL_UNION);
}

}  // namespace

void JewelryallanceHandler::GC_OPEN_JEWELRYALLIANCE(const gc::GC_OPEN_JEWELRYALLIANCE& message) {
    if (GameConfig::isPhone()) {
        FaceManager::getInstance()->showFace(FaceType::FACE_JEWEL_UNION, true);
    } else {
        PanelManager::getInstance()->showPanel(PanelType::PANEL_JEWEL_UNION);
    }
    if (const auto screen = floors()) screen->setData(message);
}

void JewelryallanceHandler::GC_JEWELRYALLIANCE_BATTLE(const gc::GC_JEWELRYALLIANCE_BATTLE& message) {
    if (const auto screen = floors()) screen->showBattleRecords(message);
}

void JewelryallanceHandler::GC_JEWELRYALLIANCE_ACTIVITY_PICKUPSTONE_PANAL(
    const gc::GC_JEWELRYALLIANCE_ACTIVITY_PICKUPSTONE_PANAL& message) {
    const auto panel =
        PanelManager::getInstance()->showPanel<ReceiveYuanShiPanelBase>(PanelType::PANEL_RECEIVE_GEM_YUANSHI);
    if (panel) panel->setData(message.offers);
}
