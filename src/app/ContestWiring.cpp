/*
 * Wires the contest's face, windows, door, two bar buttons and three reward buttons into one
 * feature. Both bar buttons lead to ContestDoor, which first has the registration window ask and
 * shows it only for the Answered way. The contest state lives in CEOBattleModel and is dropped
 * only for a different role, followed by events that make the HUD catch up.
 */
#include "app/Feature.h"
#include "handler/CeowarHandler.h"
#include "model/CEOBattleModel.h"
#include "model/ModelWriter.h"
#include "shell/NResponder.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/HudEvents.h"
#include "view/contest/CEOBattleAssetsRankPanel.h"
#include "view/contest/CEOBattleDoBetPanel.h"
#include "view/contest/CEOBattleFace.h"
#include "view/contest/CEOBattleHaiXuanMyRecordPanel.h"
#include "view/contest/CEOBattleMyBetPanel.h"
#include "view/contest/CEOBattleRecordPanel.h"
#include "view/contest/CEOBattleReportPanel.h"
#include "view/contest/CEOBattleRigistrationPanel.h"
#include "view/contest/CEOBattleRulesPanel.h"
#include "view/contest/CeoBattleKuaFuPresent.h"
#include "view/contest/CeoBattleRankPresent.h"
#include "view/contest/CeoBattleYGPZPresent.h"
#include "view/contracts/ContestScreens.h"

// The CEO contest: its main screen and windows, its messages and the HUD's reward buttons. Its replays return to the
// screen that asked for them, which hands the result window its way back as it asks.

namespace {

void addScreens(const ScreenRows& add) {
    // The main screen has a FaceType on both phone and tablet, while the windows below are keyed
    // by PanelType.
    add.face<CEOBattleFace, WebCEOBattleFace>(FaceType::FACE_CEO_BATTLE);
    add.panel<CEOBattleRigistrationPanel, WebCEOBattleRigistrationPanel>(PanelType::PANEL_CEO_BATTLE_RIGISTRATION);
    add.panel<CEOBattleHaiXuanMyRecordPanel, WebCEOBattleHaiXuanMyRecordPanel>(
        PanelType::PANEL_CEO_BATTLE_HAI_XUAN_RECORD);
    add.panel<CEOBattleRulesPanel, WebCEOBattleRulesPanel>(PanelType::PANEL_CEO_BATTLE_RULE);
    add.panel<CEOBattleMyBetPanel, WebCEOBattleMyBetPanel>(PanelType::PANEL_CEO_BATTLE_MY_BET);
    add.panel<CEOBattleAssetsRankPanel, WebCEOBattleAssetsRankPanel>(PanelType::PANEL_CEO_BATTLE_ASSETS_RANK);
    add.panel<CEOBattleDoBetPanel, WebCEOBattleDoBetPanel>(PanelType::PANEL_CEO_BATTLE_DO_BET);
    add.panel<CEOBattleRecordPanel, WebCEOBattleRecordPanel>(PanelType::PANEL_CEO_BATTLE_MY_RECORD);
    add.panel<CEOBattleReportPanel, WebCEOBattleReportPanel>(PanelType::PANEL_CEO_BATTLE_REPORT);
}
// The table can name the door here because its class comes from a header. The unnamed namespace
// closes next, since a member function of that class cannot be defined inside it.
constexpr Door doors[] = {Doors::named<ContestDoor>()};

}  // namespace

/// The HUD's two contest buttons ask for one registration, of the contest or of the cross-server contest, which the
/// window keeps for its title; the answer shows it.
void ContestDoor::open(Way stage, const Opening& opening) {
    // One window serves both contests, so the stage has to reach it before it is shown. Pressing
    // the cross-server button runs askFor with CrossServer and shows nothing; a later call with
    // Answered shows the window.
    enter(opening, [stage](const Doorway& way) {
        // Showing does not touch the stage, so the window keeps whichever one it was last asked
        // for.
        if (stage == Way::Answered) return void(way.showPanel(PanelType::PANEL_CEO_BATTLE_RIGISTRATION));
        // Fetches the window without showing it; if there is none, nothing is asked. Answered has
        // already returned, so a stage other than CrossServer means Local here.
        if (const auto window = PanelManager::getInstance()->getPanelByType<ICEOBattleRigistrationPanel>(
                PanelType::PANEL_CEO_BATTLE_RIGISTRATION))
            window->askFor(stage == Way::CrossServer ? ContestStage::CrossServer : ContestStage::Local);
    });
}

namespace {

// The two rows differ in id, index, skins and way, and hand their opening on to the door
// unchanged.
constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::CEO_BATTLE,
     .index = 46,
     .phoneSkin = "ipadMainSceneCeoBattleButton",
     .tabletSkin = "webMainSceneCeoBattle",
     .open = [](const Opening& opening) { ContestDoor::open(ContestDoor::Way::Local, opening); }},
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::KUA_FU_BATTLE,
     .index = 49,
     .phoneSkin = "ipadMainSecneCeoBattleKuaFu",
     .tabletSkin = "webMainSecneCeoBattleKuaFu",
     .open = [](const Opening& opening) { ContestDoor::open(ContestDoor::Way::CrossServer, opening); }},
};

/// The contest's state and rewards are the role's: the same role keeps them from scene to scene. The HUD's buttons
/// follow at once.
void forgetContest(bool anotherRole) {
    // With false, as when the same role changes scene, neither the model nor the HUD is touched.
    if (!anotherRole) return;
    // The model is emptied before the events go out, so a listener that reads it finds the
    // forgotten state. In the reverse order the buttons could redraw from the old role's rewards.
    CEOBattleModel::edit(ModelWriter()).forgetRole();
    NResponder::dispatch(ApplicationCMD::CEO_BATTLE_PRESENT_BUTTON);
    NResponder::dispatch(ApplicationCMD::CEO_BATTLE_KUA_FU_PRESENT_BUTTON);
    NResponder::dispatch(ApplicationCMD::CEO_BATTLE_YGPZ_PRESENT_BUTTON);
    // False switches off the contest's effect on the main scene, which the three button events do
    // not cover.
    NResponder::dispatch(ApplicationCMD::MAINSCENE_EFFECT_SHOW, MainSceneEffect::CeoBattle, false);
}

const Feature contest{"contest",
                      {
                          .screens = &addScreens,
                          .doors = doors,
                          .functions = functions,
                          .messages = [](const MessageRows& add) { add.family<CeowarGCMessage, CeowarHandler>(); },
                          .prepare =
                              [] {
                                  // Fills the shared table of reward buttons, keyed by prize. Each
                                  // entry names the phone's class first and the tablet's second,
                                  // and both are made as an IPrizeButton. Assigning to a key that
                                  // already has an entry replaces it.
                                  IPrizeButton::makers[Prize::CeoBattle] = {
                                      forever, &made<IPrizeButton, CeoBattleRankPresent, WebCeoBattleRankPresent>};
                                  IPrizeButton::makers[Prize::CeoKuaFu] = {
                                      forever, &made<IPrizeButton, CeoBattleKuaFuPresent, WebCEOBattleKuaFuPresent>};
                                  IPrizeButton::makers[Prize::CeoConsolation] = {
                                      forever,
                                      &made<IPrizeButton, CeoBattleYGPZPresent, WebCEOBattleYangGuangPuZhaoPresent>};
                              },
                          .forgetRole = &forgetContest,
                      }};

}  // namespace
