/*
 * Joins the single battle to the game: its face and result windows, its messages, the replay link
 * and the hooks by which other code starts it. connectSingleBattle() runs as the feature's prepare
 * step and fills two hooks, so that a parsed report leads to the loading overlay and the battle's
 * end to the result panel. Neither caller has to know the view classes behind them.
 */
#include "app/Feature.h"
#include "components/Button.h"
#include "handler/BattleHandler.h"
#include "handler/StoryHandler.h"
#include "net/message/c2s/BattleCGMessage.h"
#include "utils/DisplayUtils.h"
#include "view/battle/BattleLoadingUI.h"
#include "view/battle/BattlePromptPanel.h"
#include "view/battle/BattleResultPanel.h"
#include "view/common/battle/BattleFace.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/contracts/BattleScreens.h"
#include "view/contracts/IBattleResultPanel.h"

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.face<BattleFace, WebBattleFace>(FaceType::FACE_BATTLE);
    add.panel<BattleResultPanel, WebBattleResultPanel>(PANEL_BATTLE_RESULT);
    // The tutorial prompt is a prompt on the phone but a panel on the tablet. One call cannot say
    // both, so each call leaves the other tree void, and the two share one panel type.
    add.prompt<BattlePromptPanel, void>(PANEL_BATTLE_PROMPT);
    add.panel<void, WebBattlePromptPanel>(PANEL_BATTLE_PROMPT);
}

void addAnchors() {
    anchor<BattleResultPanel>("BattleResultPanel").member("confirmButton", &BattleResultPanelBase::confirmButton);
    anchor<WebBattleResultPanel>("WebBattleResultPanel").member("confirmButton", &BattleResultPanelBase::confirmButton);
}

void addMessages(const MessageRows& add) {
    add.family<BattleGCMessage, BattleHandler>();
    add.family<StoryGCMessage, StoryHandler>();
}

/// The overlay goes into the layer of the prompts, over every screen.
void showLoading() {
    BattleLoadingUI* loading = BattleLoadingUI::getInstance();
    // The holder is locked for this call only. The overlay is added before afterShow(), so that it
    // already has its place among the layers when it starts.
    DisplayUtils::addChild(loading, PromptInfo::holder.lock());
    loading->afterShow();
}

// The data goes straight to a panel that has just been shown; if Doors gives none, the result is
// dropped.
void showResult(const ShownBattle& battle) {
    if (const auto panel = Doors::shown<IBattleResultPanel>(PanelType::PANEL_BATTLE_RESULT)) panel->setData(battle);
}

// Both hooks have to be set before the first report is played, as nothing else here ties the
// battle to its screens.
void connectSingleBattle() {
    BattleScreens::showBattleLoading = {forever, &showLoading};
    BattleFaceBase::showBattleResult = {forever, &showResult};
}

/// Asks for the replay of a battle report, which returns to the company map.
void replayReport(const LinkManager::Arguments& arguments) {
    // A link without arguments sends an empty id, because front() must not be called on an empty
    // list. Further arguments are ignored.
    BattleCGMessage::CG_PLAY_BATTLE_REPORT_BY_STR_ID(arguments.empty() ? "" : arguments.front(),
                                                     int(FaceType::FACE_SubCompanyMap));
}

constexpr LinkManager::Row links[] = {
    {.code = 10001, .follow = &replayReport},
};

// Ties the battle face to the Figures scene, the same one that the campaign's maps ask for.
constexpr FaceScene scenes[] = {{.face = FaceType::FACE_BATTLE, .scene = UnitManager::Scene::Figures}};

const Feature battle{"battle",
                     {.screens = &addScreens,
                      .anchors = &addAnchors,
                      .messages = &addMessages,
                      .links = links,
                      .faceScenes = scenes,
                      .prepare = &connectSingleBattle}};

}  // namespace
