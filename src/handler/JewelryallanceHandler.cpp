#include "handler/JewelryallanceHandler.h"

#include "shell/GameConfig.h"
#include "shell/events/GemEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/contracts/IJewelUnion.h"
#include "view/gems/ReceiveYuanShiPanel.h"

void JewelryallanceHandler::GC_OPEN_JEWELRYALLIANCE(const gc::GC_OPEN_JEWELRYALLIANCE& message) {
    if (!GameConfig::isPhone()) {
        if (const auto window = PanelManager::getInstance()->showPanel<IJewelUnion>(PanelType::PANEL_JEWEL_UNION))
            window->showCurrentInfo(message);
        return;
    }
    FaceManager* faces = FaceManager::getInstance();
    if (faces->currentShowFaceType() != FaceType::FACE_JEWEL_UNION) faces->showFace(FaceType::FACE_JEWEL_UNION, true);
    NResponder::dispatch(ApplicationCMD::JEWEL_UNION_FLOOR, message);
}

void JewelryallanceHandler::GC_JEWELRYALLIANCE_BATTLE(const gc::GC_JEWELRYALLIANCE_BATTLE& message) {
    NResponder::dispatch(ApplicationCMD::JEWEL_UNION_BATTLE, message);
}

void JewelryallanceHandler::GC_JEWELRYALLIANCE_ACTIVITY_PICKUPSTONE_PANAL(
    const gc::GC_JEWELRYALLIANCE_ACTIVITY_PICKUPSTONE_PANAL& message) {
    const auto panel =
        PanelManager::getInstance()->showPanel<ReceiveYuanShiPanelBase>(PanelType::PANEL_RECEIVE_GEM_YUANSHI);
    if (panel) panel->setData(message.offers);
}
