/*
 * Registers the 3v3 war and the cross-server contest: screens, messages, the scene behind the
 * fight, and the HUD's reward buttons. Besides the rows it holds two pieces of behaviour. One
 * takes the player out of the lobby when the war ends, the other drops the rewards when another
 * role comes in; both tell the rest of the client through NResponder commands.
 */
#include "app/Feature.h"
#include "handler/TvtwarHandler.h"
#include "model/Battle3v3Model.h"
#include "model/ModelWriter.h"
#include "shell/NResponder.h"
#include "shell/constants/BattleType.h"
#include "shell/events/ActivityEvents.h"
#include "shell/events/HudEvents.h"
#include "shell/events/TvtwarEvents.h"
#include "view/tvtwar/Battle3v3BuZhenPanel.h"
#include "view/tvtwar/Battle3v3InFace.h"
#include "view/tvtwar/Battle3v3OutFace.h"
#include "view/tvtwar/Battle3v3Present.h"
#include "view/tvtwar/Battle3v3ResultPanel.h"
#include "view/tvtwar/Battle3v3RulePanel.h"
#include "view/tvtwar/Battle3v3ScoreRankPanel.h"
#include "view/tvtwar/Battle3v3SelectSecPanel.h"
#include "view/tvtwar/KuaFu3v3CreateTeamPanel.h"
#include "view/tvtwar/KuaFu3v3OutFace.h"
#include "view/tvtwar/KuaFu3v3RulePanel.h"
#include "view/tvtwar/KuaFu3v3ShenHePanel.h"
#include "view/tvtwar/KuaFu3v3StarRankPanel.h"
#include "view/tvtwar/KuaFu3v3TeamInfoPanel.h"
#include "view/tvtwar/KuaFu3v3Top20TeamPanel.h"

// The 3v3 war's lobby, its fight and its windows, its messages and the HUD's reward button.

namespace {

// Only the fight's face is tied to a scene here; the lobby has no row.
constexpr FaceScene scenes[] = {{.face = FaceType::FACE_3V3_IN, .scene = UnitManager::Scene::Figures}};

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    // Lobby and fight are faces with keys of their own, which lets the listener below tell a
    // player waiting in the lobby from one in a fight.
    add.face<Battle3v3OutFace, WebBattle3v3OutFace>(FaceType::FACE_3V3_OUT);
    add.face<Battle3v3InFace, WebBattle3v3InFace>(FaceType::FACE_3V3_IN);
    add.panel<Battle3v3ResultPanel, WebBattle3v3ResultPanel>(PANEL_3V3_RESULT);
    add.panel<Battle3v3BuZhenPanel, WebBattle3v3BuZhenPanel>(PANEL_3V3_BU_ZHEN);
    add.panel<Battle3v3SelectSecPanel, WebBattle3v3SelectSecPanel>(PANEL_3V3_SELECT_SEC);
    add.panel<Battle3v3ScoreRankPanel, WebBattle3v3ScoreRankPanel>(PANEL_3V3_SCORE_RANK);
    add.panel<Battle3v3RulePanel, WebBattle3v3RulePanel>(PANEL_3V3_RULE);
    // The cross-server contest's, which nothing that the client reads opens yet.
    add.face<KuaFu3v3OutFace, WebKuaFu3v3OutFace>(FaceType::FACE_KUA_FU_3V3_OUT);
    add.panel<KuaFu3v3BuZhenPanel, WebKuaFu3v3BuZhenPanel>(PANEL_KUA_FU_3V3_BU_ZHEN);
    add.panel<KuaFu3v3SelectSecPanel, WebKuaFu3v3SecSePanel>(PANEL_KUA_FU_3V3_SELECT_SEC);
    add.panel<KuaFu3v3RulePanel, WebKuaFu3v3RulePanel>(PANEL_KUA_FU_3V3_RULE);
    add.panel<KuaFu3v3ShenHePanel, WebKuaFu3v3ShenHePanel>(PANEL_KUA_FU_3V3_SHE_HE);
    add.panel<KuaFu3v3TeamInfoPanel, WebKuaFu3v3TeamInfoPanel>(PANEL_KUA_FU_3V3_TEAM_INFO);
    // The key is named differently from the two classes it opens, so look for uses of this window
    // by its key.
    add.panel<KuaFu3v3Top20TeamPanel, WebKuaFu3v3Top20TeamPanel>(PANEL_KUA_FU_3V3_SIGN_TEAM);
    add.panel<KuaFu3v3StarRankPanel, WebKuaFu3v3StarRankPanel>(PANEL_KUA_FU_3V3_STAR_RANK);
    add.panel<KuaFu3v3CreateTeamPanel, WebKuaFu3v3CreateTeamPanel>(PANEL_KUA_FU_3V3_CREATE_TEAM);
}

/// The end of the war leads from its lobby back to the company map; the lobby and its windows follow.
void followTheWar() {
    // The HUD asks for a button by its prize and gets it as an IPrizeButton; the concrete phone
    // and tablet classes are named only here.
    IPrizeButton::makers[Prize::Battle3v3] = {forever, &made<IPrizeButton, Battle3v3Present, WebBattle3v3Present>};
    IPrizeButton::makers[Prize::KuaFu3v3] = {forever, &made<IPrizeButton, KuaFu3v3Present, WebKuaFu3v3Present>};
    NResponder::add(ApplicationCMD::ACTIVITY_CHANGED, forever, [](int activityId, int state) {
        // Every change of an activity arrives here, so other activities and other states of this
        // war are dropped first. An ENDED for TEAM_WAR passes, any other state of it does not.
        if (activityId != ActivityId::TEAM_WAR || state != ActivityState::ENDED) return;
        // A player who is elsewhere stays there: with the fight's face up and the lobby not
        // showing, nothing is sent.
        if (!Screens::shows(FaceType::FACE_3V3_OUT)) return;
        // The way home is taken before the two commands, so their listeners run after the change
        // of face has been asked for.
        Doors::home();
        NResponder::dispatch(ApplicationCMD::TVT_LEAVE_TEAM);
        NResponder::dispatch(ApplicationCMD::TVT_WAR_LEFT);
    });
}

/// The rewards are the role's: the same role keeps them from scene to scene. The HUD's buttons follow at once.
void forgetRewards(bool anotherRole) {
    // The same role coming back keeps its rewards, and the buttons need no refresh either.
    if (!anotherRole) return;
    // The model is cleared before the two commands go out; a button that reads it in answer to
    // them would otherwise still find the former role's rewards.
    Battle3v3Model::edit(ModelWriter()).forgetRole();
    NResponder::dispatch(ApplicationCMD::BATTLE_3V3_PRESENT_BUTTON);
    NResponder::dispatch(ApplicationCMD::BATTLE_KUA_FU_3V3_PRESENT_BUTTON);
}

// The war's listener and the button makers are handed over as the prepare step, so they are set up
// when the features are prepared and not while this object is built.
const Feature tvtwar{"tvtwar",
                     {.screens = &addScreens,
                      .messages = [](const MessageRows& add) { add.family<TvtwarGCMessage, TvtwarHandler>(); },
                      .faceScenes = scenes,
                      .prepare = &followTheWar,
                      .forgetRole = &forgetRewards}};

}  // namespace
