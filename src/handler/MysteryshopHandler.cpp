#include "handler/MysteryshopHandler.h"

#include "shell/GameConfig.h"
#include "shell/events/MallEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"

/// Opens the screen unless it is shown, and then hands it the offer: a shown screen is only filled again.
void MysteryshopHandler::GC_MYSTERY_SHOP_PANNEL(const gc::GC_MYSTERY_SHOP_PANNEL& message) {
    if (GameConfig::isPhone()) {
        FaceManager::getInstance()->showFace(FaceType::FACE_MYSTICAL_SHOP, true, true);
    } else {
        PanelManager::getInstance()->showPanel(PanelType::PANEL_MYSTICAL_SHOP);
    }
    NResponder::dispatch(ApplicationCMD::MYSTERY_SHOP_OFFER, message);
}
