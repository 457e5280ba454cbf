#include "app/Feature.h"
#include "handler/CeowarHandler.h"
#include "model/CEOBattleModel.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/Tree.h"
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

// The CEO contest: its main screen and windows, its messages and the HUD's reward buttons. Its replays return to the
// screen that asked for them, which hands the result window its way back as it asks.

namespace {

template <class Phone, class Tablet>
Ref<IPrizeButton> makePresent() {
    if (GameConfig::isPhone()) return make<Phone>();
    return make<Tablet>();
}

void addScreens(const ScreenRows& add) {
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

/// The contest's state and rewards are the role's: the same role keeps them from scene to scene. The HUD's buttons
/// follow at once.
void forgetContest(bool anotherRole) {
    if (!anotherRole) return;
    CEOBattleModel::forgetRole();
    NResponder::dispatch(ApplicationCMD::CEO_BATTLE_PRESENT_BUTTON);
    NResponder::dispatch(ApplicationCMD::CEO_BATTLE_KUA_FU_PRESENT_BUTTON);
    NResponder::dispatch(ApplicationCMD::CEO_BATTLE_YGPZ_PRESENT_BUTTON);
    NResponder::dispatch(ApplicationCMD::MAINSCENE_EFFECT_SHOW, MainSceneEffect::CeoBattle, false);
}

const Feature contest{"contest",
                      {
                          .screens = &addScreens,
                          .messages = [](const MessageRows& add) { add.family<CeowarGCMessage, CeowarHandler>(); },
                          .prepare =
                              [] {
                                  IPrizeButton::makers[Prize::CeoBattle] = {
                                      forever, &makePresent<CeoBattleRankPresent, WebCeoBattleRankPresent>};
                                  IPrizeButton::makers[Prize::CeoKuaFu] = {
                                      forever, &makePresent<CeoBattleKuaFuPresent, WebCEOBattleKuaFuPresent>};
                                  IPrizeButton::makers[Prize::CeoConsolation] = {
                                      forever, &makePresent<CeoBattleYGPZPresent, WebCEOBattleYangGuangPuZhaoPresent>};
                              },
                          .forgetRole = &forgetContest,
                      }};

}  // namespace
