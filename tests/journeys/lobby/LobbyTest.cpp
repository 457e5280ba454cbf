/*
 * Drives the group battle lobby as a player sees it, on the phone's face and on the tablet's
 * window, through one set of tests. A test opens the lobby by a request to the scripted server or
 * hands the client a message directly, then taps, waits and compares the frames sent and the
 * widgets shown. The fixture hides the difference between the two trees and parts the timed
 * refresh from the player's own commands. Further suites check the looks of the buttons and take
 * pictures of each pane in both languages.
 */
#include <fmt/format.h>

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/DropDownMenu.h"
#include "lang/Texts.h"
#include "net/MessageType.h"
#include "net/message/c2s/CommonCGMessage.h"
#include "net/message/c2s/MultimissionCGMessage.h"
#include "net/message/s2c/MultimissionGCMessage.h"
#include "platform/Ref.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/BattleType.h"
#include "standin/scripts/BattleReports.h"
#include "support/ScreenProbe.h"
#include "support/game/LabelLooks.h"
#include "support/game/Player.h"
#include "utils/ColorUtil.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/groupbattle/BattleEnd.h"
#include "view/groupbattle/CreateTeam.h"
#include "view/groupbattle/GroupBattleFace.h"
#include "view/groupbattle/GroupBattleLobby.h"
#include "view/groupbattle/GroupBattleResult.h"
#include "view/groupbattle/MemberItem.h"
#include "view/groupbattle/MemberItemGrid.h"
#include "view/groupbattle/TeamInfo.h"
#include "view/groupbattle/TeamItem.h"
#include "view/groupbattle/WebGroupBattlePanel.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Gives the centre in stage coordinates, which is what a swipe needs; a node's own bounds are
// relative to itself.
Point middleOf(const Node* node) { return node->localToGlobal(node->localBounds().center()); }
bool phone() { return GameConfig::isPhone(); }

// The number goes into both id and leader, so rows can be told apart: sampleTeam(2) has the id
// 8002 and is led by "Leader 2". A status of 1 marks the own team.
MissionTeamInfo sampleTeam(int number, int status = 0) {
    return {Long(8000 + number), "Leader " + std::to_string(number), 30, "Map", {{2, 100}, {1, 5}}, 3, 1, status};
}
// Number 0 gets the id 1001 and others 4000 plus their number, so mate(3, 3) is 4003 at position
// 3.
MissionTeamMateInfo mate(int number, int position) {
    return {101, "Mate " + std::to_string(number), Long(number == 0 ? 1001 : 4000 + number), position, 20};
}

// The player is built anew for each test from the tree's name and is in the game before the test
// body starts. The helpers read the lobby through the screens' weak instances, so they follow
// whichever screen is current.
class Lobby : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());

    /// As the result of a group battle asks.
    void open() {
        // Asks for the teams of every map (0); the server's answer is what opens the lobby, hence
        // the wait. The frames sent so far are then taken and dropped, so that a test's first
        // comparison starts from nothing.
        MultimissionCGMessage::CG_MULTI_MISSION_PANNEL(0);
        player.wait(300ms);
        player.sent();
    }
    // Locks the weak instance without asking whether it is there, so the lobby must have been
    // opened before this is called.
    static GroupBattleLobby& lobby() {
        return phone() ? *GroupBattleFace::ins.lock()->lobby : *WebGroupBattlePanel::ins.lock()->lobby;
    }
    // The order of the conditions matters: the phone looks at its face only once the manager names
    // it as current, and the tablet asks whether the window exists before it locks it. So this can
    // be called before the lobby was ever built.
    static bool up() {
        return phone() ? FaceManager::getInstance()->currentShowFaceType() == FaceType::FACE_GROUP_BATTLE_PHONE &&
                             GroupBattleFace::ins.lock()->isShow()
                       : WebGroupBattlePanel::ins && WebGroupBattlePanel::ins.lock()->inShow();
    }
    void leave() {
        if (phone()) return player.tap(GroupBattleFace::ins.lock()->backBtn);
        player.tap(WebGroupBattlePanel::ins.lock()->closeBtn);
    }
    static TeamInfo& team() { return *lobby().teamInfoPanel; }
    // Opens the menu by its head and taps the entry by its text, so the entry must be on screen
    // under exactly that text.
    void pick(DropDownMenu& menu, const std::string& entry) {
        player.tap(menu.defaultButton);
        player.tap(entry);
        player.wait(100ms);
    }
    // Lets the time pass and returns only the refresh requests. Other frames sent meanwhile are
    // taken as well and are lost to a later sent().
    std::vector<int> asked(std::chrono::milliseconds during) {
        player.wait(during);
        std::vector<int> ids = player.sentIds();
        std::erase_if(ids, [](int id) { return id != MessageType::CG_MULTI_MISSION_PANNEL; });
        return ids;
    }
    /// What was sent besides the refresh.
    std::vector<Frame> commands() {
        // The refresh runs on its own clock and may fall into any wait, so an exact comparison of
        // commands holds only without it.
        auto sent = player.sent();
        std::erase_if(sent, [](const Frame& frame) { return frame.id == MessageType::CG_MULTI_MISSION_PANNEL; });
        return sent;
    }
    // Each visible waiting mark counts one. With three seats, a leader alone gives 2 and a team of
    // two gives 1.
    int waitingSeats() const {
        int seats = 0;
        for (int seat = 0; seat < TeamInfo::MEMBERS; ++seat) seats += team().seat(seat)->waiting->visible();
        return seats;
    }
};
INSTANTIATE_TEST_SUITE_P(, Lobby, bothTrees);

// Both answers go out by the same call with a different first word; the first must open nothing,
// which shows that the word decides.
TEST_P(Lobby, TheInvitationThatFollowsTheWelcomeOpensTheLobby) {
    CommonCGMessage::CG_CLICK_NOTICE_TIPS_INFO("welcome", "ok");
    player.wait(300ms);
    EXPECT_FALSE(up());
    CommonCGMessage::CG_CLICK_NOTICE_TIPS_INFO("groupNegotiation", "ok");
    player.wait(300ms);
    EXPECT_TRUE(up());
}

TEST_P(Lobby, TheTeamsOpenItWithTheirRowsAndTheFilter) {
    open();
    ASSERT_TRUE(up());
    // The server's script supplies three teams. The second is full and must offer no Join button,
    // but the word for unavailable instead.
    const auto rows = lobby().teams->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->data().leadName, "Cara Wu");
    EXPECT_TRUE(rows[0]->joinButton->visible());
    EXPECT_FALSE(rows[1]->joinButton->visible()) << "a full team";
    EXPECT_TRUE(player.sees(tr(phone() ? 20199 : 10286)));  // Unavailable
    EXPECT_TRUE(player.sees(phone() ? "Harbour Deal Lv30" : "Map: Lv30 Harbour Deal"));
    EXPECT_THAT(player.texts(), Contains((phone() ? "Reward:" : "Rw: ") + std::string("300 Gold , 3 Diamond")));
    EXPECT_FALSE(lobby().noTeamInfoTxt->visible());
    EXPECT_TRUE(lobby().createTeamPanel->visible());
    EXPECT_EQ(lobby().areaInfoCombobox->currentIndex(), 0);
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

TEST_P(Lobby, AMapIsAskedForByItsIdAndAgainEveryThreeSecondsWhileTheLobbyIsUp) {
    open();
    // Opening already took 300 ms, so this wait ends at 2.9 s, just short of the first refresh;
    // the next 200 ms reach 3.1 s and take in exactly one.
    EXPECT_THAT(asked(2600ms), IsEmpty()) << "the first ask comes three seconds after the opening";
    EXPECT_EQ(asked(200ms).size(), 1u);
    pick(*lobby().areaInfoCombobox, "Tower of Trade");
    // The body is the map's id as a 32-bit number in hex: 00000066 is 102. The choice is sent at
    // once and does not wait for the next refresh.
    EXPECT_EQ(player.sent(), frames({{11601, "00000066"}}));
    player.wait(3s);
    // Three seconds are sure to hold a refresh, and it must carry the chosen map instead of
    // falling back to 0.
    EXPECT_THAT(player.sent(), Contains(frames({{11601, "00000066"}}).at(0)));
    pick(*lobby().areaInfoCombobox, "All maps");
    EXPECT_EQ(player.sent(), frames({{11601, "00000000"}})) << "the first entry asks for every map";
    leave();
    // Seven seconds would hold two refreshes, so silence shows that closing the lobby stopped the
    // clock and did not merely delay it.
    EXPECT_THAT(asked(7s), IsEmpty());
}

TEST_P(Lobby, TheOwnTeamsOutlineIsTheOrangeOfItsTree) {
    // The row stands alone in the stage's corner, so the pixel at half its width and height 0 lies
    // on its upper outline. The mask drops the top byte and leaves the colour.
    const auto row = Stage::instance()->add(make<TeamItem>(Callback<void(Long)>{}), {0, 0});
    row->setData(sampleTeam(1, 1));
    const Ref<Image> shot = Stage::instance()->screenshot();
    EXPECT_EQ(shot->pixel(int(row->width() / 2), 0) & 0xFFFFFF, phone() ? 0xFF6600u : 0xFF6500u);
}

TEST_P(Lobby, AMemberJoinsAndSeesOnlyLeave) {
    open();
    // Fast join names no team, so its frame has an empty body; the server chooses the team and
    // answers with its members.
    player.tap(lobby().kuaiSuJiaRuBtn);
    EXPECT_EQ(player.sent(), frames({{11610, ""}}));
    player.wait(300ms);
    EXPECT_TRUE(team().visible());
    EXPECT_TRUE(team().leaveBtn->visible());
    // The list's type is spelled out because the widgets have different types, from which a common
    // one would not be deduced.
    for (const Node* hidden : std::initializer_list<const Node*>{team().startBtn, team().randomBtn, team().checkBox})
        EXPECT_FALSE(hidden->visible());
    EXPECT_TRUE(team().seat(0)->leaderMark->visible());
    // Even the player's own seat shows no remove mark: removing belongs to the leader.
    for (int seat = 0; seat < 2; ++seat) EXPECT_FALSE(team().seat(seat)->removeButton->visible());
    EXPECT_EQ(waitingSeats(), 1);
    EXPECT_TRUE(lobby().teams->row(0)->data().teamStatus == 1) << "the own team comes first";
    player.tap(team().leaveBtn);
    // Leaving by the button sends 0, which keeps the lobby open. Closing the lobby while in a team
    // sends the same frame with 1.
    EXPECT_EQ(player.sent(), frames({{11611, "00000000"}}));
    player.wait(300ms);
    EXPECT_TRUE(up()) << "leaving keeps the lobby";
    player.tap(lobby().teams->row(2)->joinButton);
    // A team's id takes 64 bits, hence sixteen hex digits: 232b is 9003, the id of the third row's
    // team.
    EXPECT_EQ(player.sent(), frames({{11609, "000000000000232b"}}));
}

// Follows one team from its creation to the battle's end. The steps build on each other: the
// battle can start only when both empty seats are filled, and the result appears only after the
// battle.
TEST_P(Lobby, ALeaderFillsHisTeamManagesItAndStartsItsBattleWhoseResultBringsTheLobbyBack) {
    open();
    pick(*lobby().createTeamPanel->areaCombobox, "Old Town Market");
    // Choosing a map for a new team is kept in the client; it is sent only with the create button.
    EXPECT_THAT(commands(), IsEmpty());
    player.wait(3500ms);  // a refresh brings the pane again: the choice stays
    // Takes whatever was sent during the wait, so that the next comparison sees the creation
    // alone.
    commands();
    player.tap(lobby().createTeamPanel->createButton);
    // 00000067 is 103, the map chosen before the refresh. Had the new pane reset the menu, another
    // id would stand here.
    EXPECT_EQ(commands(), frames({{11604, "00000067"}}));
    player.wait(300ms);
    EXPECT_FALSE(lobby().createTeamPanel->visible());
    EXPECT_EQ(waitingSeats(), 2);
    EXPECT_TRUE(team().startBtn->visible());
    EXPECT_FALSE(team().startBtn->enable());
    EXPECT_TRUE(team().randomBtn->visible() && team().infoTxt->visible());
    player.tap(team().checkBox);
    // The tick shows before the server's answer can arrive, so it is the client's own and does not
    // wait for a reply.
    EXPECT_TRUE(team().checkBox->selected()) << "at once";
    EXPECT_EQ(commands(), frames({{11613, "00000001"}}));
    player.wait(300ms);
    player.tap(team().checkBox);
    EXPECT_EQ(commands(), frames({{11613, "00000000"}}));
    player.wait(300ms);
    // Two invitations fill the two free seats. The wait after each lets the invited member arrive
    // before the next is asked for.
    for (int invite = 0; invite < 2; ++invite) {
        player.tap(team().randomBtn);
        player.wait(600ms);
    }
    EXPECT_EQ(commands(), frames({{11612, ""}, {11612, ""}}));
    // The full team turns the buttons round: Start can now be tapped, and inviting has no seat
    // left to fill and disappears.
    EXPECT_TRUE(team().startBtn->enable());
    EXPECT_FALSE(team().randomBtn->visible());
    EXPECT_FALSE(team().seat(0)->removeButton->visible());
    ASSERT_TRUE(team().seat(1)->removeButton->visible());

    if (!phone()) {
        // Compares the image objects themselves and not their pixels, so both sides must come from
        // the same embedded resource.
        const auto skin = [](int seat) { return team().seat(seat)->moveButton->skin()->image(); };
        // The arrow shows where the member would go: down from seat 1, up from seat 2. The leader
        // in seat 0 cannot be moved and has none.
        EXPECT_EQ(skin(1), EmbedResource::getEmbedResource("webGroupBattleDownBtn").get()) << "the first seat";
        EXPECT_EQ(skin(2), EmbedResource::getEmbedResource("webGroupBattleUpBtn").get());
        EXPECT_FALSE(team().seat(0)->moveButton->visible());
    }
    // Moving: by the arrow on the tablet, by dragging the head onto the other member's seat on the phone.
    if (phone()) {
        // The drop on the leader's seat comes first, as it must change nothing; otherwise the
        // second drag would start from another order.
        player.swipe(middleOf(team().seat(1)->getBg()), middleOf(team().seat(0)->getBg()), 600ms);
        EXPECT_THAT(commands(), IsEmpty()) << "onto the leader's seat";
        player.swipe(middleOf(team().seat(1)->getBg()), middleOf(team().seat(2)->getBg()), 600ms);
    } else {
        player.tap(team().seat(1)->moveButton);
    }
    // The frame has no body and names no seats: beside the leader there are just two members, who
    // can only change places.
    EXPECT_EQ(commands(), frames({{11607, ""}}));
    player.wait(300ms);
    // The new order is read after the server's answer, so this covers the whole way of the move
    // and not only the request.
    EXPECT_EQ(team().seat(1)->member()->name, "Kim Ito");

    player.tap(team().startBtn);
    // The frames are taken in two parts, right after the tap and once the battle has come up, and
    // compared as one list. That fixes their order: first the start, then the leaving.
    std::vector<Frame> started = player.sent();
    // The limit of 6000 frames ends the wait if the battle does not come, so the test fails at a
    // check instead of hanging. The counter hides the helper frames() only inside the loop.
    for (int frames = 0;
         frames < 6000 && FaceManager::getInstance()->currentShowFaceType() != FaceType::FACE_GROUP_BATTLE; ++frames)
        player.waitFrames(1);
    EXPECT_FALSE(up());
    std::ranges::copy(player.sent(), std::back_inserter(started));
    EXPECT_EQ(started, frames({{11614, ""}, {11611, "00000001"}})) << "the battle closes the lobby, which leaves";
    const auto result = ScreenProbe::panel<GroupBattleResultBase>(PanelType::GROUP_BATTLE_RESULT);
    // The battle plays to its end by itself before the result shows, so this wait is bounded in
    // the same way.
    for (int frames = 0; frames < 6000 && !(result && result->inShow()); ++frames) player.waitFrames(1);
    ASSERT_TRUE(result && result->inShow());
    // Empties the list before the tap, so that the request which follows can only come from
    // closing the result.
    player.sent();
    player.tapAt(result->localToGlobal({20, 20}));
    // The result asks for the teams of every map, just as open() does, and the answer brings the
    // lobby up again.
    EXPECT_EQ(player.sent(), frames({{11601, "00000000"}}));
    player.wait(600ms);
    EXPECT_TRUE(up());
    EXPECT_TRUE(lobby().createTeamPanel->visible());
}

// The remove mark of a member's seat, which only the leader sees, stands where a tap reaches it, over the member's
// head, and asks to send that member away by the member's id.
TEST_P(Lobby, TheLeadersRemoveMarkSendsTheMemberAway) {
    open();
    player.tap(lobby().createTeamPanel->createButton);
    player.wait(300ms);
    for (int invite = 0; invite < 2; ++invite) {
        player.tap(team().randomBtn);
        player.wait(600ms);
    }
    // Drops the creation and the two invitations, so that only the removal is compared.
    commands();
    ASSERT_TRUE(team().seat(2)->removeButton->visible());
    // The id is copied before the tap, since the seat may have lost its member afterwards.
    const Long member = team().seat(2)->member()->charId;
    player.tap(team().seat(2)->removeButton);
    // The two halves of the id are written as eight hex digits each, the high one first: 4002
    // would read 00000000 00000fa2.
    EXPECT_EQ(commands(), frames({{11608, fmt::format("{:08x} {:08x}", member.high, member.low)}}));
}

TEST_P(Lobby, ClosingInATeamLeavesItAndForgetsTheChosenMap) {
    open();
    // The choice is made without creating a team, so the first closing has something to forget and
    // nothing to leave.
    pick(*lobby().createTeamPanel->areaCombobox, "Old Town Market");
    leave();
    EXPECT_THAT(player.sent(), IsEmpty()) << "not in a team";
    open();
    // Index 0 after reopening shows that the choice of map does not outlive the closing, though it
    // does survive a refresh.
    EXPECT_EQ(lobby().createTeamPanel->areaCombobox->currentIndex(), 0);
    player.tap(lobby().createTeamPanel->createButton);
    player.wait(300ms);
    player.sent();
    leave();
    // The 1 tells this leaving, caused by closing the lobby, from the leave button's 0.
    EXPECT_EQ(player.sent(), frames({{11611, "00000001"}}));
    EXPECT_FALSE(up());
}

TEST_P(Lobby, EmptyAndLongListsAndMessagesThatDoNotFit) {
    // The members' pane arrives before any lobby exists; it must neither show the screen nor even
    // build it.
    player.receive(gc::GC_IN_TEAM_PANNEL{{mate(0, 0)}, 0});
    EXPECT_FALSE(phone() ? bool(GroupBattleFace::ins) : bool(WebGroupBattlePanel::ins)) << "a pane opens nothing";
    player.server().silenceAll();
    // The state says which pane may show: 1 the one for creating a team, 2 the own team's, 0 the
    // end of the day. Only this list of teams opens the lobby; the panes that follow merely fill
    // it.
    player.receive(gc::GC_TEAM_PANNEL{.state = 2, .teams = {}, .missions = {{7, "Map"}}});
    ASSERT_TRUE(up());
    EXPECT_TRUE(lobby().noTeamInfoTxt->visible());
    EXPECT_TRUE(player.sees(tr(phone() ? 20190 : 10276)));  // No team yet
    EXPECT_EQ(lobby().teams->count(), 0);

    // The state is still 2, so a pane for creating a team comes out of turn and must stay hidden.
    player.receive(gc::GC_CREATE_TEAM_PANNEL{{{7, "Map"}}, "x"});
    EXPECT_FALSE(lobby().createTeamPanel->visible()) << "the pane of another state";
    // Five members come for three seats. Those beyond the last seat are passed over, and the team
    // counts as full, so Start can be tapped. The closing 1 ticks the box.
    player.receive(gc::GC_IN_TEAM_PANNEL{{mate(0, 0), mate(1, 1), mate(2, 2), mate(3, 3), mate(4, 4)}, 1});
    EXPECT_EQ(team().seat(2)->member()->name, "Mate 2") << "the first three of a longer list";
    EXPECT_TRUE(team().checkBox->selected());
    EXPECT_TRUE(team().startBtn->enable());

    std::vector<MissionTeamInfo> many;
    // The remainder by 3 mixes the states 0, 1 and 2 through the list. With 25 teams it is longer
    // than the rows, and the count must stop at TEAM_NUM.
    for (int number = 0; number < 25; ++number) many.push_back(sampleTeam(number, number % 3));
    std::vector<MissionInfo> maps(60, MissionInfo{7, "Map"});
    player.receive(gc::GC_TEAM_PANNEL{.state = 9, .teams = many, .missions = maps});
    EXPECT_EQ(lobby().teams->count(), GroupBattleLobby::TEAM_NUM);

    EXPECT_FALSE(lobby().teamInfoPanel->visible()) << "an unknown state hides every pane";
    EXPECT_FALSE(lobby().noTeamInfoTxt->visible());

    // State 0 comes first because the message of the day's end shows only in that state.
    player.receive(gc::GC_TEAM_PANNEL{.state = 0, .teams = {}, .missions = {}});
    player.receive(gc::GC_NO_MISSION_PANNEL{"The day is done."});
    EXPECT_TRUE(lobby().battleEndPanel->visible());
    EXPECT_TRUE(player.sees("The day is done."));
    // Four seconds would hold a refresh of the three-second clock; with no map in the list it has
    // nothing to ask for.
    EXPECT_THAT(asked(4s), IsEmpty()) << "without maps the refresh asks nothing";
}

// A list that arrives during a battle must be kept without showing the lobby, and must be there
// when the lobby is opened later by another way.
TEST_P(Lobby, TeamsThatComeDuringAGroupBattleWaitForTheLobby) {
    open();
    player.receive(BattleReports::groupReport({.battleType = BattleType::GROUP_BATTLE}));
    for (int frames = 0;
         frames < 6000 && FaceManager::getInstance()->currentShowFaceType() != FaceType::FACE_GROUP_BATTLE; ++frames)
        player.waitFrames(1);
    // Without the server's own answers, the two teams below are the only list that the lobby can
    // show afterwards.
    player.server().silenceAll();
    player.receive(gc::GC_TEAM_PANNEL{.state = 1, .teams = {sampleTeam(1), sampleTeam(2)}, .missions = {{7, "Map"}}});
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_GROUP_BATTLE) << "the battle stays";
    // As the way back of a report that names the lobby brings it up, without a list of its own.
    if (phone()) {
        Doors::open(FaceType::FACE_GROUP_BATTLE_PHONE, {.move = Opening::Move::JumpOn});
    } else {
        Doors::open(PanelType::PANEL_GROUP_BATTLE);
    }
    player.wait(300ms);
    ASSERT_TRUE(up());
    // Opening by the door asks for no list, so these two rows can only be those that came during
    // the battle.
    EXPECT_EQ(lobby().teams->count(), 2);
    EXPECT_TRUE(player.sees("Leader 2"));
    EXPECT_TRUE(lobby().createTeamPanel->visible());
}

TEST_P(Lobby, TeamsLeaveAGroupBattleOnScreenAndAnotherRoleStopsTheOldLobby) {
    open();
    player.receive(BattleReports::groupReport({.battleType = BattleType::GROUP_BATTLE}));
    for (int frames = 0;
         frames < 6000 && FaceManager::getInstance()->currentShowFaceType() != FaceType::FACE_GROUP_BATTLE; ++frames)
        player.waitFrames(1);
    // Takes the frames sent up to the battle, so the rest of the test starts without them.
    player.sent();
    player.receive(gc::GC_TEAM_PANNEL{.state = 1, .teams = {sampleTeam(1)}, .missions = {{7, "Map"}}});
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_GROUP_BATTLE);
    // The list has reached a lobby that was open before the battle, and even so it must not bring
    // it back over the fight.
    EXPECT_FALSE(up());
    Doors::home();

    open();
    // Held weakly: a new lobby may take the place in memory of one that is gone.
    const Weak<GroupBattleLobby> old = &lobby();
    // Clears windows and faces alike, since the tablet's lobby is a window and the phone's is a
    // face.
    PanelManager::getInstance()->clearAllPanel();
    FaceManager::getInstance()->clearAllFace();
    // Longer than one period of the refresh, so a clock still running in the old lobby would show
    // here.
    EXPECT_THAT(asked(4s), IsEmpty()) << "the old lobby asks no more";
    if (phone()) {
        Doors::home();
        open();
        EXPECT_FALSE(old.get()) << "the phone builds a new lobby";
    } else {
        open();
        EXPECT_EQ(&lobby(), old.get()) << "the tablet keeps its window";
    }
    EXPECT_TRUE(up());
}

/// Create team reads at the size of Fast join, both in the buttons' dark ink and within their buttons.
TEST_P(Lobby, CreateTeamReadsAsFastJoinDoes) {
    open();
    ASSERT_TRUE(up());
    // Measures the first letter as drawn on the stage. The label's world matrix takes in the
    // scaling of its parents, so two labels with the same format but different scales would still
    // differ.
    const auto letters = [](const Button* button) {
        const TextField* label = button->getLabel();
        return label->worldMatrix().mapRect(label->rangeBounds(0, 1)).height;
    };
    const Button* fastJoin = lobby().kuaiSuJiaRuBtn.get();
    const Button* create = lobby().createTeamPanel->createButton.get();
    EXPECT_NEAR(letters(create), letters(fastJoin), 0.5);
    for (const Button* button : {fastJoin, create}) {
        const TextField* label = button->getLabel();
        EXPECT_EQ(label->formatAt(0).color, ColorUtil::DefaultButtonTextColor) << button->label();
        const Rect face = button->stageBounds(),
                   text = label->worldMatrix().mapRect(label->rangeBounds(0, label->length()));
        // Both ends of the text must lie strictly inside the button, so a label that touches the
        // edge fails too.
        EXPECT_TRUE(face.x < text.x && text.right() < face.right()) << button->label();
    }
}

/// The phone's pane for a new team lies on the rows' blue, as the teams do; the tablet's stands on the window.
TEST_P(Lobby, TheCreatePaneLiesOnItsTreesGround) {
    open();
    ASSERT_TRUE(up());
    const CreateTeam* pane = lobby().createTeamPanel.get();
    ASSERT_TRUE(pane->visible());
    // The finding is kept as words, so that a failure says what was found and not just true or
    // false.
    std::string ground = "none";
    // Looks at the pane's direct children only. A frame counts if it has the image and is at least
    // as wide and high as the pane, so a smaller box with the same image does not pass.
    for (const Node* child : pane->children()) {
        const auto* frame = dynamic_cast<const NineSlice*>(child);
        if (frame && frame->image() == EmbedResource::getEmbedResource("blueRect").get() &&
            frame->width() >= pane->width() && frame->height() >= pane->height())
            ground = "blueRect under the whole pane";
    }
    EXPECT_EQ(ground, phone() ? "blueRect under the whole pane" : "none");
}

/// The lobby's buttons, each in the widget's look and whole on one line, in either language.
class LobbyLooks : public testing::TestWithParam<TreeAndLanguage> {
protected:
    // The parameter is a pair of tree and language, which apply spreads into the two arguments of
    // enterGame.
    Player player = std::apply(enterGame, GetParam());
};
INSTANTIATE_TEST_SUITE_P(, LobbyLooks, bothTreesAndLanguages);

TEST_P(LobbyLooks, TheButtonsTakeTheWidgetsLabel) {
    MultimissionCGMessage::CG_MULTI_MISSION_PANNEL(0);
    player.wait(600ms);
    GroupBattleLobby& lobby =
        GameConfig::isPhone() ? *GroupBattleFace::ins.lock()->lobby : *WebGroupBattlePanel::ins.lock()->lobby;
    // These buttons are noted before the team is created and compared after, so the lobby must
    // keep its panes and rows alive when it changes from one to the other.
    std::vector<std::pair<const char*, const Button*>> buttons{
        {"Fast join", lobby.kuaiSuJiaRuBtn.get()},
        {"Create team", lobby.createTeamPanel->createButton.get()},
        {"a team's Join", lobby.teams->row(0)->joinButton.get()},
    };
    player.tap(lobby.createTeamPanel->createButton);
    player.wait(300ms);
    const TeamInfo& team = *lobby.teamInfoPanel;
    ASSERT_TRUE(team.visible());
    // The team's buttons are added once its pane is up. Start is left for later, as a button that
    // cannot be tapped may look different.
    buttons.insert(buttons.end(), {{"Invite randomly", team.randomBtn.get()}, {"Leave", team.leaveBtn.get()}});
    for (const auto& [what, button] : buttons) EXPECT_EQ(drawnLook(button), defaultButtonLook()) << what;
    // The two map filters' heads at the drop-down's own size and ink.
    for (const DropDownMenu* menu : {lobby.areaInfoCombobox.get(), lobby.createTeamPanel->areaCombobox.get()}) {
        const TextFormat head = menu->defaultButton->getLabel()->formatAt(0);
        EXPECT_EQ(head.size, 16) << menu->defaultButton->label();
        EXPECT_EQ(head.color, 0x6D2C0Bu) << menu->defaultButton->label();
    }
    // Start, once the team is full and it may be tapped.
    for (int invite = 0; invite < 2; ++invite) {
        player.tap(team.randomBtn);
        player.wait(600ms);
    }
    ASSERT_TRUE(team.startBtn->enable());
    EXPECT_EQ(drawnLook(team.startBtn.get()), defaultButtonLook()) << "Start";
    // The box's own size where it holds its row, in white on the dark pane.
    const TextField* autoStart = nullptr;
    // The box offers no access to its label here, so the label is searched for among its children
    // by type.
    for (const Node* child : team.checkBox->children()) {
        if (const auto* label = dynamic_cast<const TextField*>(child)) autoStart = label;
    }
    EXPECT_EQ(drawnLook(autoStart), GameConfig::isPhone() ? "20 0xFFFFFF" : "24 0xFFFFFF") << "Auto start";
    // The leader's mark in its orange alone.
    const TextField* mark = team.seat(0)->leaderMark.get();
    ASSERT_TRUE(mark->visible());
    // The size is taken from the mark itself, so only the colour is fixed. The format writes a
    // size of 14 as "14", without a decimal point.
    EXPECT_EQ(drawnLook(mark), fmt::format("{:g} 0xFFB000", mark->formatAt(0).size)) << "[Leader]";
    // Bold but for the buttons: the frame's title alone.
    const Node* screen = GameConfig::isPhone() ? static_cast<const Node*>(GroupBattleFace::ins.lock().get())
                                               : WebGroupBattlePanel::ins.lock().get();
    // Compares the whole list of bold texts, so any further bold text on the screen fails, as does
    // a title that is not bold.
    EXPECT_EQ(boldTexts(screen), std::vector<std::string>{tr(GameConfig::isPhone() ? 20188 : 10274)});
}

// Takes one picture of each pane for each tree and language, and checks before moving on that no
// text is cut off.
class LobbyGallery : public testing::TestWithParam<TreeAndLanguage> {
protected:
    Player player = std::apply(enterGame, GetParam());
};
INSTANTIATE_TEST_SUITE_P(, LobbyGallery, bothTreesAndLanguages);

TEST_P(LobbyGallery, EachPane) {
    // Looks the lobby up anew on each call, so no pointer is held from one pane to the next.
    const auto lobby = [] {
        return GameConfig::isPhone() ? GroupBattleFace::ins.lock()->lobby : WebGroupBattlePanel::ins.lock()->lobby;
    };
    MultimissionCGMessage::CG_MULTI_MISSION_PANNEL(0);
    player.wait(600ms);
    galleryShot(player.shotName("lobby-create"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    player.tap(lobby()->createTeamPanel->createButton);
    player.wait(300ms);
    // A single invitation leaves one seat free, so the picture shows a leader, a member and a
    // waiting seat together.
    player.tap(lobby()->teamInfoPanel->randomBtn);
    player.wait(600ms);
    galleryShot(player.shotName("lobby-team"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    // The server must be quiet from here on, or its next list could replace the pane of the day's
    // end before the picture.
    player.server().silenceAll();
    player.receive(gc::GC_TEAM_PANNEL{.state = 0, .teams = {}, .missions = {}});
    player.receive(gc::GC_NO_MISSION_PANNEL{
        player.server().text("1. All group negotiations done today.", "1、今日组队谈判已全部完成。")});
    player.wait(300ms);
    galleryShot(player.shotName("lobby-end"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

}  // namespace
