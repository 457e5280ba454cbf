#include "app/Feature.h"
#include "handler/DiamondHandler.h"
#include "handler/JewelryallanceHandler.h"
#include "net/message/c2s/JewelryallanceCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/BattleType.h"
#include "view/gems/ExchangeGemPanel.h"
#include "view/gems/GemEmbedFace.h"
#include "view/gems/GemSuccinctPanel.h"
#include "view/gems/ReceiveYuanShiPanel.h"
#include "view/gems/WebGemEmbedPanel.h"

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.pair<GemEmbedFace, WebGemEmbedPanel>(FaceType::FACE_GEM_EMBED, PANEL_GEM_EMBED);
    add.panel<GemSuccinctPanel, WebGemSuccinctPanel>(PANEL_SUCCINCT_GEM);
    add.panel<ExchangeGemPanel, WebExchangeGemPanel>(PANEL_EXCHANGE_GEM);
    add.panel<ReceiveYuanShiPanel, WebReceiveYuanShiPanel>(PANEL_RECEIVE_GEM_YUANSHI);
}

void addMessages(const MessageRows& add) {
    add.family<DiamondGCMessage, DiamondHandler>();
    add.family<JewelryallanceGCMessage, JewelryallanceHandler>();
}

void openInlay(const LinkManager::Arguments&) {
    GameConfig::isPhone() ? LinkManager::jumpTo(FaceType::FACE_GEM_EMBED)
                          : void(LinkManager::open(PanelType::PANEL_GEM_EMBED));
}

constexpr LinkManager::Row links[] = {
    {27, &openInlay},
    {47, &openInlay},
    {48, [](const LinkManager::Arguments&) { LinkManager::open(PanelType::PANEL_EXCHANGE_GEM); }},
    {49, [](const LinkManager::Arguments&) { JewelryallanceCGMessage::CG_OPEN_JEWELRYALLIANCE(); }},
};

constexpr BattleReturns::Row returns[] = {
    {BattleType::JEWELUNIONBATTLE,
     [] {
         BattleReturns::showFace(FaceType::FACE_JEWEL_UNION);
         JewelryallanceCGMessage::CG_OPEN_JEWELRYALLIANCE();
     },
     [] {
         BattleReturns::showFace(FaceType::FACE_SubCompanyMap);
         JewelryallanceCGMessage::CG_OPEN_JEWELRYALLIANCE();
     }},
};

const Feature gems{"gems",
                   {.screens = &addScreens, .messages = &addMessages, .links = links, .battleReturns = returns}};

}  // namespace
