#include "app/Feature.h"
#include "handler/DiamondHandler.h"
#include "handler/JewelryallanceHandler.h"
#include "model/GemModelLocator.h"
#include "model/ModelWriter.h"
#include "net/message/c2s/JewelryallanceCGMessage.h"
#include "shell/constants/BattleType.h"
#include "shell/constants/MainFuncButtonType.h"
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

/// The phone's face comes in at once; a window that returns to the inlay shows the tablet's window, and nothing on
/// the phone; what the client holds shows in either tree as the way in moves it.
void openInlay(const Doorway& way, const Opening& opening) {
    if (opening.data == Opening::Data::Held)
        return way.show(PanelType::PANEL_GEM_EMBED, {.move = opening.move, .show = Opening::Show::InTree});
    if (opening.wayBack == Opening::WayBack::AsItWas) return void(way.showPanel(PanelType::PANEL_GEM_EMBED));
    way.open(PanelType::PANEL_GEM_EMBED, {.immediate = true});
}

constexpr LinkManager::Row links[] = {
    {.code = 27, .follow = &Doors::follow<PanelType::PANEL_GEM_EMBED>},
    {.code = 47, .follow = &Doors::follow<PanelType::PANEL_GEM_EMBED>},
    {.code = 48, .follow = &Doors::follow<PanelType::PANEL_EXCHANGE_GEM>},
    {.code = 49, .follow = [](const LinkManager::Arguments&) { JewelryallanceCGMessage::CG_OPEN_JEWELRYALLIANCE(); }},
};

constexpr BattleReturns::Row returns[] = {
    {.battleType = BattleType::JEWELUNIONBATTLE,
     .phone =
         [] {
             BattleReturns::back(FaceType::FACE_JEWEL_UNION);
             JewelryallanceCGMessage::CG_OPEN_JEWELRYALLIANCE();
         },
     .tablet =
         [] {
             BattleReturns::back(FaceType::FACE_SubCompanyMap);
             JewelryallanceCGMessage::CG_OPEN_JEWELRYALLIANCE();
         }},
};

/// The gem exchange: a text's link 48, the inlay's gem shop button and a passed stage of the jewel alliance show it.
void openGemExchange(const Doorway& way, const Opening&) { way.showPanel(PanelType::PANEL_EXCHANGE_GEM); }

constexpr Door doors[] = {
    {.key = PanelType::PANEL_GEM_EMBED, .open = &openInlay},
    {.key = PanelType::PANEL_EXCHANGE_GEM, .open = &openGemExchange},
};

constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::JEWEL_UNION,
     .index = 32,
     .phoneSkin = "ipadMainJewelUnion",
     .tabletSkin = "webMainsceneJewelUnion",
     .open = &Doors::request<&JewelryallanceCGMessage::CG_OPEN_JEWELRYALLIANCE>},
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::JEWEL_INSET,
     .index = 40,
     .phoneSkin = "webMainsceneJewelInset",
     .tabletSkin = "webMainsceneJewelInset",
     .open = &Doors::to<PanelType::PANEL_GEM_EMBED>},
};

const Feature gems{"gems",
                   {.screens = &addScreens,
                    .doors = doors,
                    .functions = functions,
                    .messages = &addMessages,
                    .links = links,
                    .battleReturns = returns,
                    // Another role's bag comes with its holdings, if it has one: the last role's gems are not its own.
                    .forgetRole = [](bool anotherRole) {
                        if (anotherRole) GemModelLocator::edit(ModelWriter())->clear();
                    }}};

}  // namespace
