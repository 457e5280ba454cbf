/*
 * Wires three dice games into one feature with their screens, message families and two upper-bar
 * buttons. The buttons send requests through RushportCGMessage and FortuneCGMessage instead of
 * opening a screen. The chamber game has a screen and a handler but no button here.
 */
#include "app/Feature.h"
#include "handler/FortuneHandler.h"
#include "handler/GoodfortuneHandler.h"
#include "handler/RushportHandler.h"
#include "net/message/c2s/FortuneCGMessage.h"
#include "net/message/c2s/RushportCGMessage.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/dice/ChuangGuanFace.h"
#include "view/dice/ChuangGuanRuYi.h"
#include "view/dice/PersonalTreasureScreens.h"
#include "view/dice/RuleDeclare.h"
#include "view/dice/TreasurePrizeRulePanel.h"
#include "view/dice/TreasuresScreens.h"
#include "view/dice/WebChuangGuanFace.h"

// The dice board, whose face shows moving figures, and the personal and chamber dice games.

namespace {

void addScreens(const ScreenRows& add) {
    add.face<ChuangGuanFace, WebChuangGuanFace>(FaceType::FACE_CHUANG_GUAN);
    // The void in the tablet's place means this row gives a class for the phone alone. The next
    // row does the same.
    add.panel<RuleDeclare, void>(PanelType::PANEL_CHUANG_GUAN_RULE);
    add.panel<ChuangGuanRuYi, void>(PanelType::PANEL_CHUANG_GUAN_RU_YI);
    add.pair<PersonalTreasureFace, WebPersonalTreasurePanel>(FaceType::FACE_PERSONAL_TREASURE,
                                                             PanelType::PANEL_PERSONAL_TREASURES);
    add.pair<TreasuresFace, WebTreasuresPanel>(FaceType::FACE_COMMERCE_TREASURE, PanelType::PANEL_COMMERCE_TREASURES);
    // One PanelType takes two rows because the kinds differ: the phone's rules are a panel and the
    // tablet's are a prompt. The void in each row leaves the other device to the other row, so
    // dropping either would leave one device without the window.
    add.panel<TreasurePrizeRulePanel, void>(PanelType::PANEL_COMMERCE_TREASURES_PRIZE_TULE);
    add.prompt<void, WebTreasurePrizeRulePanel>(PanelType::PANEL_COMMERCE_TREASURES_PRIZE_TULE);
}

void addMessages(const MessageRows& add) {
    add.family<RushportGCMessage, RushportHandler>();
    add.family<FortuneGCMessage, FortuneHandler>();
    add.family<GoodfortuneGCMessage, GoodfortuneHandler>();
}

// Only the dice board's face is listed, with the Figures scene; the two treasure faces get no row.
constexpr FaceScene scenes[] = {{.face = FaceType::FACE_CHUANG_GUAN, .scene = UnitManager::Scene::Figures}};

constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::CHUANG_GUAN,
     .index = 48,
     .phoneSkin = "ipadMainsceneChuangGuan",
     .tabletSkin = "webMainSceneChuangGuan",
     .open = &Doors::request<&RushportCGMessage::CG_RUSH_PORT_MAP>},
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::PERSONAL_FORTUNE,
     .index = 57,
     .phoneSkin = "ipadMainscenePersonalTreasure",
     .tabletSkin = "webMainScenePersonalFortune",
     .open = &Doors::request<&FortuneCGMessage::CG_OPEN_FORTUNE_PANEL>},
};

const Feature dice{"dice",
                   {.screens = &addScreens, .functions = functions, .messages = &addMessages, .faceScenes = scenes}};

}  // namespace
