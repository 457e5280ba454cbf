/*
 * Registers the tower with the client: its face, the medal exchange and the gold-star window,
 * together with their bar buttons, messages and the way out of a tower battle. The tower itself is
 * entered by asking the server, while the gold-star window is opened directly by its key.
 */
#include "app/Feature.h"
#include "handler/SkyscraperHandler.h"
#include "net/message/c2s/SkyscraperCGMessage.h"
#include "shell/constants/BattleType.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/tower/EquipAddStarPanel.h"
#include "view/tower/MedalExchangePanel.h"
#include "view/tower/SkyscraperFace.h"

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    // The tower is a face on phone and tablet alike, so one face key is enough; the two windows
    // below are panels on both.
    add.face<SkyscraperFace, WebSkyscraperFace>(FaceType::FACE_SKYSCRAPER);
    add.panel<MedalExchangePanel, WebMedalExchangePanel>(PANEL_MEDAL_EXCHANGE);
    add.panel<EquipAddStarPanel, WebEquipAddStarPanel>(PANEL_EQUIP_ADD_STAR);
}

/// The tower's battles only ask their server, and stay on the battle face until it answers.
constexpr BattleReturns::Row returns[] = {
    {.battleType = BattleType::BATTLE_SKYSCRAPER, .phone = [] { SkyscraperCGMessage::CG_SKYSCRAPER_PANNEL(); }},
};

// The two buttons differ in how they open. The first only sends the same request that ends a tower
// battle, so a change to that request touches both paths; the second goes straight to its panel
// without a request from here.
constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::SKYSCRAPER,
     .index = 59,
     .phoneSkin = "mainSceneSkyscraper",
     .tabletSkin = "webMainSceneSkyscraper",
     .traits = FunctionRow::keepsHint,
     .open = &Doors::request<&SkyscraperCGMessage::CG_SKYSCRAPER_PANNEL>},
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::EQUIP_ADD_STAR,
     .index = 60,
     .phoneSkin = "mainSceneEquipAddStar",
     .tabletSkin = "webMainSceneEquipAddStar",
     .traits = FunctionRow::keepsHint,
     .open = &Doors::to<PanelType::PANEL_EQUIP_ADD_STAR>},
};

/// The gold stars: the HUD's gold-star button and the medal exchange's stars button show them.
void openGoldStars(const Doorway& way, const Opening&) { way.showPanel(PanelType::PANEL_EQUIP_ADD_STAR); }
// This key is also the target of the second button above, so a new key for the window has to be
// changed in the screen row, the button and the door together.
constexpr Door doors[] = {{.key = PanelType::PANEL_EQUIP_ADD_STAR, .open = &openGoldStars}};

const Feature tower{"tower",
                    {.screens = &addScreens,
                     .doors = doors,
                     .functions = functions,
                     .messages = [](const MessageRows& add) { add.family<SkyscraperGCMessage, SkyscraperHandler>(); },
                     .battleReturns = returns}};

}  // namespace
