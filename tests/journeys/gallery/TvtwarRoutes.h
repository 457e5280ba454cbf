#pragma once

#include "model/SecretaryModelLocator.h"
#include "net/message/c2s/ActivityCGMessage.h"
#include "net/message/c2s/TvtwarCGMessage.h"
#include "net/message/s2c/BattleGCMessage.h"
#include "standin/scripts/BattleReports.h"
#include "support/ScreenProbe.h"
#include "support/game/Player.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"
#include "view/tvtwar/Battle3v3BuZhenPanel.h"
#include "view/tvtwar/Battle3v3SelectSecPanel.h"
#include "view/tvtwar/IBattle3v3RulePanel.h"
#include "view/tvtwar/KuaFu3v3CreateTeamPanel.h"
#include "view/tvtwar/KuaFu3v3OutFace.h"
#include "view/tvtwar/KuaFu3v3RulePanel.h"
#include "view/tvtwar/KuaFu3v3ShenHePanel.h"
#include "view/tvtwar/KuaFu3v3StarRankPanel.h"
#include "view/tvtwar/KuaFu3v3TeamInfoPanel.h"
#include "view/tvtwar/KuaFu3v3Top20TeamPanel.h"

// How the gallery comes to the 3v3 screens: the local war's as a player does, and the cross-server contest's, which no
// reply opens yet, through their data methods.
namespace TvtwarRoutes {

/// A type-17 fight of the stand-in's teams, until the face or its result shows.
inline void fight(Player& player, bool toTheEnd) {
    // The first team's leader carries the player's own name, so the report includes the player.
    // The sides are uneven, two against three, and the language flag follows the server's setting.
    player.server().push(gc::GC_PLAY_BATTLE_REPORT{
        .reportId = Long(0, 17),
        .report = BattleReports::teams({.chinese = player.server().language() == Language::Chinese},
                                       {{.name = player.server().player.name, .leader = true}, {.name = "Morgan"}},
                                       {{.name = "Otto", .leader = true}, {.name = "Lee"}, {.name = "Mei"}})});
    // Tests one end condition per mode: the fight face being current, or the result panel being
    // shown. It captures the flag by value and reads the managers afresh on each call.
    const auto done = [toTheEnd] {
        if (!toTheEnd) return FaceManager::getInstance()->currentShowFaceType() == FaceType::FACE_3V3_IN;
        return PanelManager::getInstance()->shows(PanelType::PANEL_3V3_RESULT);
    };
    // The condition is checked before each frame, so a screen already up costs no wait. The cap of
    // 3600 frames ends the loop even if the screen never appears, and the function then returns
    // normally, so callers cannot tell a timeout from success.
    for (int frames = 0; frames < 3600 && !done(); ++frames) player.waitFrames(1);
    // Reaching the face only means the fight has begun; the extra two seconds let it run on before
    // the caller continues. The result panel needs no such delay here.
    if (!toTheEnd) player.wait(2s);
}

// Sends the click and returns without waiting for a screen, so any waiting is up to the caller.
inline void lobby(Player&) { ActivityCGMessage::CG_CLICK_ACITVITY(11); }

inline void rules(Player&) {
    if (const auto window = Doors::shown<IBattle3v3RulePanel>(PanelType::PANEL_3V3_RULE, Opening::answered()))
        window->setRule("<b>Teams of three</b> fight on two formations.<br>A win gives points.");
}

// Only name, id and the leader flag (1 or 0) vary; level, photo and secretaries are the same for
// everybody. Callers must pass distinct ids, since the id is what sets one roleUUID apart from
// another.
inline KuaFuMember member(const std::string& name, u32 id, int leader) {
    return {.roleUUID = Long(0, id),
            .leaderOrNot = leader,
            .name = name,
            .level = 45,
            .summitPKMemberPhotoId = 3,
            .summitPKMemberSecteryList = {{"Ivy", 5}, {"Lily", 3}}};
}

inline void contest(Player&) {
    const auto face = ScreenProbe::shown<KuaFu3v3OutFaceBase>(FaceType::FACE_KUA_FU_3V3_OUT,
                                                              Opening::answered(Opening::Move::JumpOn));
    if (!face) return;
    face->setRuleInfo({.rules = "Teams of three from every server meet in the <b>Summit</b>.", .signUp = 1});
    KuaFuTeamList list{.stage = 1, .page = 1, .pages = 4, .lookSwitch = 1, .top3Switch = 1};
    // Each pass varies the id, member count, photo and button together. The button types come out
    // as 1, 2 and 5, because the third team adds 2 to its state.
    for (int state = 1; state <= 3; ++state)
        list.teams.push_back({.teamId = Long(0, u32(state)),
                              .teamName = "Wolves " + std::to_string(state),
                              .name = "Otto",
                              .num = state,
                              .buttonType = state + (state == 3 ? 2 : 0),
                              .summitPKMemberPhotoId = state});
    face->setTeamList(list);
}

inline void deployment(Player&) {
    const auto grid = ScreenProbe::shown<BuZhenPanelBase>(PanelType::PANEL_KUA_FU_3V3_BU_ZHEN, Opening::answered());
    if (!grid) return;
    std::vector<TvtSecInfoData> cells(9);
    // Fills three of the nine cells and leaves the rest default-constructed. Slot 4, for example,
    // gets id 5 and head 4 / 4 + 1 = 2; adding one keeps slot 0 from having a zero id.
    for (int slot : {0, 4, 8})
        cells[std::size_t(slot)] = {.secUUid = Long(0, u32(slot + 1)), .headId = slot / 4 + 1, .secName = "Ivy"};
    grid->setPanelData(0, cells);
}

inline void contestSecretaries(Player&) {
    // The ids come from the model rather than literals, so the panel gets secretaries the player
    // has. With fewer than two hired, the panel still opens but is left unfilled, which keeps the
    // indexing below in range.
    const auto& hired = SecretaryModelLocator::getInstance()->secretaryIdList();
    if (const auto window =
            ScreenProbe::shown<SelectSecPanelBase>(PanelType::PANEL_KUA_FU_3V3_SELECT_SEC, Opening::answered());
        window && hired.size() > 1)
        window->setPanelData(hired[0], hired[1]);
}

inline void review(Player&) {
    if (const auto window =
            ScreenProbe::shown<KuaFu3v3ShenHePanelBase>(PanelType::PANEL_KUA_FU_3V3_SHE_HE, Opening::answered()))
        window->setShenHeData({.count = 2, .applicants = {{Long(0, 1), "Ann", 35, 12}, {Long(0, 2), "Bo", 40, 3}}});
}

inline void teamInfo(Player&) {
    if (const auto window =
            ScreenProbe::shown<KuaFu3v3TeamInfoPanelBase>(PanelType::PANEL_KUA_FU_3V3_TEAM_INFO, Opening::answered()))
        window->setTeamInfo({.name = "Wolves",
                             .points = 1200,
                             .rank = 3,
                             .badge = 1,
                             .members = {member("Otto", 1, 1), member("Lee", 2, 0), member("Mei", 3, 0)}});
}

inline void signedTeams(Player&) {
    if (const auto window =
            ScreenProbe::shown<KuaFu3v3Top20TeamPanelBase>(PanelType::PANEL_KUA_FU_3V3_SIGN_TEAM, Opening::answered()))
        window->setPanelData(
            {.teams = {{1, "Wolves", "Otto", 1200}, {2, "Bears", "Lee", 900}, {3, "Owls", "Mei", 600}}, .kind = 1});
}

inline void starRank(Player&) {
    if (const auto window =
            ScreenProbe::shown<KuaFu3v3StarRankPanelBase>(PanelType::PANEL_KUA_FU_3V3_STAR_RANK, Opening::answered()))
        window->setPanelData({{"1", "Wolves", "1200"}, {"2", "Bears", "900"}, {"3", "Owls", "600"}});
}

inline void contestRules(Player&) {
    if (const auto window =
            ScreenProbe::shown<KuaFu3v3RulePanelBase>(PanelType::PANEL_KUA_FU_3V3_RULE, Opening::answered()))
        window->setRule({.rules = "Register, form a team of three and win the Summit.",
                         .champion = "Wolves",
                         .championTip = "50 Diamonds"});
}

inline void createTeam(Player&) {
    if (const auto window = ScreenProbe::shown<KuaFu3v3CreateTeamPanelBase>(PanelType::PANEL_KUA_FU_3V3_CREATE_TEAM,
                                                                            Opening::answered()))
        window->setCreateData({.cost = {{500, 1}}, .desc = "A team costs its leader once."});
}

}  // namespace TvtwarRoutes
