#include "handler/DiamondHandler.h"

#include "handler/ShownScreens.h"
#include "view/gems/ExchangeGemPanel.h"
#include "view/gems/GemEmbedFace.h"
#include "view/gems/GemSuccinctPanel.h"
#include "view/gems/WebGemEmbedPanel.h"

namespace {

Ref<ExchangeGemPanelBase> currentShop() { return shownPanel<ExchangeGemPanelBase>(PanelType::PANEL_EXCHANGE_GEM); }

GemEmbedView* currentInlayScreen() {
    if (const auto face = shownFace<GemEmbedFace>(FaceType::FACE_GEM_EMBED)) return face->view();
    const auto panel = shownPanel<WebGemEmbedPanel>(PanelType::PANEL_GEM_EMBED);
    return panel ? panel->view() : nullptr;
}

}  // namespace

void DiamondHandler::GC_WASH_DIAMOND_PANNEL_CONTENT(const gc::GC_WASH_DIAMOND_PANNEL_CONTENT& message) {
    if (const auto panel = shownPanel<GemSuccinctPanelBase>(PanelType::PANEL_SUCCINCT_GEM)) panel->setGemData(message);
}

void DiamondHandler::GC_DIAMOND_PACKAGE_PANNEL(const gc::GC_DIAMOND_PACKAGE_PANNEL& message) {
    if (GemEmbedView* screen = currentInlayScreen()) screen->refreshPosItems(message.openPositions, message.gems);
}

void DiamondHandler::GC_DIAMOND_SHOP(const gc::GC_DIAMOND_SHOP& message) {
    if (const auto shop = currentShop()) shop->setData(message.offers);
}

void DiamondHandler::GC_STONE_UPDATE(const gc::GC_STONE_UPDATE& message) {
    if (GemEmbedView* screen = currentInlayScreen()) screen->setStone(message.stones);
    if (const auto shop = currentShop()) shop->setStone(message.stones);
}
