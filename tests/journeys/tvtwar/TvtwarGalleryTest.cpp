/*
 * Walks the 3v3 war's lobby, windows and fight, then the cross-server contest's face, and takes a
 * gallery picture at each stage. The data is stretched to long names and ten-digit numbers, so
 * that a layout too small for them shows up as clipped text. Taking a picture also runs the checks
 * on clipped texts and button labels, so a new stage gets both by calling the same helper. The
 * first test feeds the screens through server messages and taps, the second through the face's own
 * setters. Within a test the screens carry over from one step to the next, so the order of steps
 * matters.
 */
#include <functional>

#include "components/Button.h"
#include "components/DropDownMenu.h"
#include "model/PlayerDataLocator.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/s2c/TvtwarGCMessage.h"
#include "resource/CommonEffectPngResource.h"
#include "shell/Tree.h"
#include "support/ButtonLabels.h"
#include "support/ScreenProbe.h"
#include "support/game/Player.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/contracts/IChatPanel.h"
#include "view/tvtwar/ArmyListPanel.h"
#include "view/tvtwar/Battle3v3Field.h"
#include "view/tvtwar/Battle3v3InFace.h"
#include "view/tvtwar/Battle3v3OutFace.h"
#include "view/tvtwar/KuaFu3v3OutFace.h"
#include "view/tvtwar/KuaFuMyArmyPanel.h"
#include "view/tvtwar/MyArmyPanel.h"

namespace {

using testing::IsEmpty;

// Twelve numbered paragraphs of mark-up, which gives the rules both one-digit and two-digit
// numbers.
std::string rules() {
    std::string text;
    for (int i = 1; i <= 12; ++i)
        text += "<b>" + std::to_string(i) + ".</b> Teams of three fight on two formations; a win gives points.<br>";
    return text;
}

bool panelShown(PanelType key) { return PanelManager::getInstance()->shows(key); }

// A node's own flag says nothing of its ancestors: a visible button in a hidden panel does not
// show. The climb therefore tests the node itself and then its parents up to the root.
bool shownOnStage(const Node& node) {
    if (!node.onStage()) return false;
    for (const Node* up = &node; up; up = up->parent())
        if (!up->visible()) return false;
    return true;
}

// The condition is tested before the first frame, so one that already holds costs no time. After
// 3600 frames the wait gives up without failing the test; the caller goes on with whatever is then
// on the screen.
void waitFor(Player& player, const std::function<bool()>& done) {
    for (int frames = 0; frames < 3600 && !done(); ++frames) player.waitFrames(1);
}

class TvtwarGallery : public testing::TestWithParam<TreeAndLanguage> {
protected:
    // The pause comes first, so that a change just made has time to settle before the picture. The
    // checks are expectations, not assertions: a failure is reported under the picture's name and
    // the walk goes on.
    void shot(const std::string& name) {
        player.wait(600ms);
        galleryShot(player.shotName("tvtwar-" + name));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << name;
        // Every labelled button of the screens reads as its button gives it; a drop-down's entries are the menu's, and
        // the chat that a face holds is the chat's.
        for (const Button* button : player.all<Button>()) {
            // Only the direct parent is tested for a drop-down menu; a button nested deeper inside
            // one would still be checked.
            if (!button->getLabel() || button->label().empty() || !shownOnStage(*button) ||
                dynamic_cast<const DropDownMenu*>(button->parent()))
                continue;
            const Node* up = button->parent();
            bool chat = false;
            // The climb stops at the nearest panel or face and notes a chat passed on the way.
            // With button, chat, face as the chain, the chat is noted, the climb ends at the face
            // and the button is skipped. A button with no panel or face above it is skipped too.
            while (up && !dynamic_cast<const BasePanel*>(up) && !dynamic_cast<const BaseFace*>(up)) {
                chat = chat || dynamic_cast<const IChatPanel*>(up);
                up = up->parent();
            }
            if (!up || chat) continue;
            SCOPED_TRACE(name);
            expectTheButtonsOwnLabel(*button);
        }
    }
    // Looked up afresh at each call and dereferenced at once, so the lobby's face must already
    // exist.
    Battle3v3OutFaceBase& lobby() { return *ScreenProbe::face<Battle3v3OutFaceBase>(FaceType::FACE_3V3_OUT); }
    /// By its cross, as a player does.
    void closeWindows() {
        using enum PanelType;
        // Windows that are not open are passed over, so this can follow any of the four. The
        // fight's result window is not among them.
        for (const PanelType key : {PANEL_3V3_RULE, PANEL_3V3_BU_ZHEN, PANEL_3V3_SELECT_SEC, PANEL_3V3_SCORE_RANK}) {
            if (panelShown(key)) player.tap(ScreenProbe::panelToRead(key)->closeBtn.get());
        }
        player.wait(600ms);
    }

    // Unpacks the tree and the language into the arguments of the login. The test framework builds
    // a new fixture for each test, so neither test inherits the other's screens.
    Player player = std::apply(enterGame, GetParam());
};
INSTANTIATE_TEST_SUITE_P(, TvtwarGallery, bothTreesAndLanguages);

TEST_P(TvtwarGallery, TheLobbyItsWindowsAndAFight) {
    LinkManager::link("43-11");
    shot("teams");

    // Long values: twenty-character names, ten-digit points, a full list.
    gc::GC_SHOW_TEAM_LIST_PANEL list{.inTeam = 0,
                                     .rewardText =
                                         "Top 10: <font color='#ffcc00'>50 Diamonds</font><br/>Top 100: "
                                         "<font color='#ffcc00'>5,000,000 Gold</font>",
                                     .rules = rules(),
                                     .score = 2147483647};
    // The remainder by ten keeps the suffix to one digit, and so the name's length constant. Team
    // 13, for example, ends in "3" and has status 1 and photo 2.
    for (int i = 0; i < 25; ++i)
        list.teams.push_back({.teamId = Long(0, 0x3000 + u32(i)),
                              .leaderName = "Wwwwwwwwwwwwwwwwwww" + std::to_string(i % 10),
                              .leaderLevel = 100,
                              .memberCount = 3,
                              .status = i % 3,
                              .photoId = 1 + i % 6});
    // The visible lobby asks for the teams again about three seconds after a list, and the answer
    // may replace these values, so the picture follows at once.
    player.receive(list);
    shot("teams-long");

    player.tap(lobby().rulesButton.get());
    shot("rules");
    closeWindows();
    player.tap(lobby().mArmyListPanel->createTeam.get());
    shot("own-team");

    gc::GC_SHOW_MY_TEAM_PANEL team{.isLeader = 1, .autoMatch = 1, .rewardText = "", .rules = ""};
    for (u32 i = 0; i < 3; ++i) {
        TvtTeamMateInfoData member{.humanId = Long(0, 0x4000 + i),
                                   .name = "Wwwwwwwwwwwwwwwwwww" + std::to_string(i),
                                   .isLeader = i == 0 ? 1 : 0,
                                   .level = 100,
                                   .photoId = int(i) + 1,
                                   .canChangeSec = 1};
        // Two secretaries a member, with ids that do not collide: member 2 gets 0x5004 and 0x5005.
        // Their qualities are 5 and 6.
        for (int k = 0; k < 2; ++k)
            member.secInfoList.push_back(
                {.secUUid = Long(0, 0x5000 + i * 2 + u32(k)), .secName = "Wwwwwwwww", .quality = 5 + k});
        team.members.push_back(member);
    }
    player.receive(team);
    shot("own-team-full");
    team.isLeader = 0;
    player.receive(team);
    shot("own-team-member");
    // Leadership is given back because the Match button, tapped further down, shows only for the
    // leader.
    team.isLeader = 1;
    player.receive(team);

    // The first value shows the matching overlay, the second its cancel button.
    player.receive(gc::GC_TVT_MATCH_DIALOG{1, 1});
    // Runs the count past a minute, to about 01:05, so that its minutes are no longer zero.
    player.wait(65s);
    shot("matching");
    player.receive(gc::GC_TVT_MATCH_DIALOG{0, 0});

    player.tap(lobby().mMyArmyPanel->deploy.get());
    shot("deployment");
    closeWindows();
    // A hired secretary as the main pick and none as the minor one puts a filled and an empty
    // column into one picture. Without any hired secretary, `at` throws here.
    player.receive(gc::GC_SEC_PANNEL{SecretaryModelLocator::getInstance()->secretaryIdList().at(0), Long()});
    shot("secretaries");
    closeWindows();

    gc::GC_TVT_SCORE_RANK rank{.ownScore = 2147483647, .ownRank = 1000000000};
    for (u32 i = 0; i < 40; ++i)
        rank.ranking.push_back({Long(0, i), "Wwwwwwwwwwwwwwwwwww" + std::to_string(i % 10), 1234567890});
    player.receive(rank);
    shot("rank");
    closeWindows();

    player.tap(lobby().mMyArmyPanel->match.get());
    // The fight's face comes some time after the tap, so the wait is for the face and not for a
    // fixed time.
    waitFor(player, [] { return FaceManager::getInstance()->currentShowFaceType() == FaceType::FACE_3V3_IN; });
    player.wait(2s);
    shot("fight");
    if (GameConfig::isPhone()) {  // the phone's panels start folded away
        // This face class is the phone's; the tablet's fight has another, so the lookup belongs
        // inside the phone's branch.
        Battle3v3Field* field = player.all<Battle3v3InFace>().at(0)->field();
        player.tap(field->attackGroup->toggle.get());
        player.tap(field->defenceGroup->toggle.get());
        player.wait(800ms);
        shot("fight-panels");
    }
    waitFor(player, [] { return panelShown(PanelType::PANEL_3V3_RESULT); });
    shot("result");
}

/// The cross-server contest's face, which no reply opens yet, through its data methods, with long values.
TEST_P(TvtwarGallery, TheContestsTeamsAndOwnTeam) {
    const auto face = ScreenProbe::shown<KuaFu3v3OutFaceBase>(FaceType::FACE_KUA_FU_3V3_OUT,
                                                              Opening::answered(Opening::Move::JumpOn));
    // An assertion, because everything below dereferences the face.
    ASSERT_TRUE(face);
    face->setRuleInfo({.rules = "Teams of three from every server meet in the <b>Summit</b>.", .signUp = 1});
    KuaFuTeamList list{.stage = 1, .page = 1, .pages = 40, .lookSwitch = 2, .top3Switch = 1};
    // One team for each button type from 1 to 5, side by side in one picture.
    for (int state = 1; state <= 5; ++state)
        list.teams.push_back({.teamId = Long(0, u32(state)),
                              .teamName = "Wwwwwwww",
                              .name = "Wwwwwwwwwwwwwwwwwww" + std::to_string(state),
                              .num = 3,
                              .buttonType = state,
                              .summitPKMemberPhotoId = state});
    face->setTeamList(list);
    shot("contest-teams");

    KuaFuOwnTeam team{.name = "Wwwwwwww",
                      .points = 2147483647,
                      .rank = 1000000000,
                      .leads = 1,
                      .badge = 1,
                      .stage = 2,
                      .notRegistered = 1,
                      .reportSwitch = 2,
                      .lookSwitch = 1};
    // The first member carries the id of the role that is logged in; the other two get 0x4001 and
    // 0x4002.
    const Long own = PlayerDataLocator::getInstance()->humanInfo->UUID.get();
    for (u32 i = 0; i < 3; ++i)
        team.members.push_back({.roleUUID = i == 0 ? own : Long(0, 0x4000 + i),
                                .leaderOrNot = i == 0 ? 1 : 0,
                                .name = "Wwwwwwwwwwwwwwwwwww" + std::to_string(i),
                                .level = 100,
                                .summitPKMemberPhotoId = int(i) + 1,
                                .summitPKMemberSecteryList = {{"Wwwwwwwww", 3}, {"Wwwwwwwww", 6}}});
    face->setMyTeamList(team);
    shot("contest-own-team");
    // The phone folds the team's block under its toggle, for the leader and for a member.
    if (const auto& toggle = face->myTeamPanel()->toggle) {
        player.tap(toggle.get());
        shot("contest-own-team-info");
        team.leads = 0;
        face->setMyTeamList(team);
        shot("contest-own-team-info-member");
        // Folds the block again before the reports are pictured. From here on the phone's team is
        // shown as a member's, while the tablet, which skips this block, keeps the leader's.
        player.tap(toggle.get());
    }

    KuaFuReportList reports{.world = "S1 Wwwwwwwwwwwwwwwwwww"};
    // Results cycle through 1, 2 and 3. The fifth report, for example, is "Round 5" with result 2,
    // team id 5 and report id 104.
    for (int i = 0; i < 9; ++i)
        reports.reports.push_back({.gameName = "Round " + std::to_string(i + 1),
                                   .gameResult = 1 + i % 3,
                                   .opponentName = "Wwwwwwww",
                                   .teamId = Long(0, u32(i + 1)),
                                   .giveResult = 1234567890,
                                   .reportId = Long(0, u32(100 + i)),
                                   .teamSign = 1});
    face->setBattleReportList(reports);
    shot("contest-reports");

    // The secretaries travel as JSON text; an empty array is a member without any.
    const KuaFuTopMember member{.leaderOrNot = 1, .name = "Wwwwwwwwwwwwwwwwwww0", .level = 100, .secStr = "[]"};
    const KuaFuTopTeam best{
        .teamName = "Wwwwwwwwwwwwwwwwwww", .academicCredit = 2147483647, .summitPKMemberThreeLookList = {member}};
    face->setTop3List({.teams = {best, best, best}});
    // The effect's resource has to be available before the picture, or the picture could be taken
    // without it.
    waitFor(player, [] { return bool(CommonEffectPngResource::getEffect("ceoBattleGuanjunEffect")); });
    shot("contest-top3");

    // Whole teams of members of twenty letters, each with three secretaries.
    KuaFuTopTeam full{.teamName = "Wwwwwwwwwwwwwwwwwww9", .academicCredit = 2147483647};
    for (int i = 0; i < 3; ++i)
        full.summitPKMemberThreeLookList.push_back(
            {.summitPKMemberPhotoId = 101 + i,
             .leaderOrNot = i == 0 ? 1 : 0,
             .name = "Wwwwwwwwwwwwwwwwwww" + std::to_string(i),
             .level = 100,
             .secStr = R"([{"1": "Wwwwwwwww", "2": 7}, {"1": "Wwwwwwwww", "2": 4}, {"1": "Wwwwwwwww", "2": 2}])"});
    // Replaces the three one-member teams set above, so the same places are pictured sparse and
    // then full.
    face->setTop3List({.teams = {full, full, full}});
    shot("contest-top3-full");
}

}  // namespace
