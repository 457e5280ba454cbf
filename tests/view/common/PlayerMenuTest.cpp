/*
 * Checks the menus of actions on a player: what the rows send, which rows are present or active,
 * and where the box stands. A test gives tapRows a function that opens one menu; it taps the rows
 * in turn and returns the frames they caused, in that order, so a row that cannot act shows as a
 * missing frame. The manager is a shared instance, and its friendMsg, rankPlayerId and
 * rankPlayerName are set before the menu opens.
 */
#include "PieceBench.h"
#include "components/TextRollComponents.h"
#include "view/common/menus/OperateContiner.h"
#include "view/common/menus/OperateManager.h"
#include "view/contracts/ScreenKeys.h"
#include "view/friends/FriendRequests.h"

namespace {

struct PlayerMenu : PieceBench {
    PlayerMenu() {
        start("android", Size{1080, 1920});
        FriendRequests::offer();
    }

    /// Opens the menu anew for each row, taps the row, and answers all that was sent.
    std::vector<Frame> tapRows(const std::function<void()>& open, std::initializer_list<const char*> rows) {
        for (const char* row : rows) {
            open();
            driver.tap(row);
            // A tap closes the box even if its row sends nothing, which is why open runs again for
            // each row.
            EXPECT_FALSE(box()->onStage());
        }
        return sent();
    }
    static OperateContiner* box() { return OperateContiner::getInstance(); }

    OperateManager* const menu = OperateManager::getInstance();
    const Point at{100, 100};
};

// A player as frame text: the id 7 as two halves of eight hexadecimal digits, and the name with
// its length in front.
constexpr auto id = "00000000 00000007", name = "0002 'Al'";

TEST_F(PlayerMenu, TheChatMenuNamesThePlayerAsItsLinkDid) {
    const Callback<void(const std::string&)> whisper{this, [this](const std::string& to) { note(to); }};
    OperateManager::ReportedLine line{.scope = 16};
    OperateManager::ChatPlayer player{Long(7), "Al"};
    // Captures by reference, so later changes to player and line reach the next opening.
    const auto open = [&] { menu->showChatOperate(player, {.at = at, .whisper = whisper, .report = line}); };
    // Six rows give five frames, since the private chat goes to whisper instead of the server.
    // Scope 16 is sent as hexadecimal 10, and the empty line as a single space.
    EXPECT_EQ(tapRows(open, {"Info", "Befriend", "Flower", "Blacklist", "Set as Private Chat", "Expose"}),
              frames({{5219, id},
                      {5211, name},
                      {8601, id},
                      {5226, name},
                      {1026, "00000010 00000000 00000007 0002 'Al' 0001 ' ' 0001 ' '"}}));
    EXPECT_EQ(notes(), "Al");

    // An id held as text goes out in other requests, 5227 for 5219 and 8602 for 8601, but Expose
    // still sends it as a number.
    player.id = "9";
    line.text = "hi";
    EXPECT_EQ(tapRows(open, {"Info", "Flower", "Expose"}),
              frames({{5227, "0001 '9'"},
                      {8602, "0001 '9'"},
                      {1026, "00000010 00000000 00000009 0002 'Al' 0002 'hi' 0001 ' '"}}));
    menu->showChatOperate(player, {.at = at});
    EXPECT_FALSE(driver.sees("Expose"));
}

TEST_F(PlayerMenu, ANameInALogOpensItWithoutTheReport) {
    const auto log = scene->add(make<TextRollComponents>(RollLook{.width = 400, .height = 40}), {100, 100});
    log->StartShowInfo({"<a href='event:20000-9-Al'>Al</a> won"});
    driver.tap("Al");
    EXPECT_FALSE(driver.sees("Expose"));
    driver.tap("Info");
    EXPECT_EQ(sent(), frames({{5227, "0001 '9'"}}));
}

TEST_F(PlayerMenu, FriendsAndBlacklistedPlayersHaveOtherRowsEnabled) {
    const auto friendMsg = make<RelationInfoData>();
    friendMsg->charId = Long(7);
    friendMsg->charName = "Al";
    menu->friendMsg = friendMsg;
    // Befriend sends nothing for a friend, Flower and Blacklist nothing for a blacklisted player,
    // and deletion sends 5213 or 5214 accordingly.
    const auto rows = {"Info", "Befriend", "Flower", "Blacklist", "Delete from list"};
    EXPECT_EQ(tapRows([&] { menu->showFriendOperate(at, true, {}); }, rows),
              frames({{5219, id}, {8601, id}, {5226, name}, {5213, id}}));
    EXPECT_EQ(tapRows([&] { menu->showFriendOperate(at, false, {}); }, rows),
              frames({{5219, id}, {5211, name}, {5214, id}}));
}

TEST_F(PlayerMenu, RankingRowsThatNeedAnIdWaitForOne) {
    const auto open = [&] { menu->showRankOperate(at, {}); };
    menu->rankPlayerName = "Al";
    EXPECT_EQ(tapRows(open, {"Info", "Befriend", "Flower"}), frames({{5211, name}}));
    menu->rankPlayerId = Long(7);
    EXPECT_EQ(tapRows(open, {"Info", "Flower"}), frames({{5219, id}, {8601, id}}));
}

TEST_F(PlayerMenu, ItStaysOnTheScreenAndGoesWithAnyPress) {
    menu->showRankOperate({300, 400}, {});
    EXPECT_EQ(box()->position(), (Point{300, 400}));
    menu->showRankOperate({915, 1795}, {});
    // Moved 165 left and 125 up, which leaves 1080 - 750 = 330 across and 1920 - 1670 = 250 down.
    EXPECT_EQ(box()->position(), (Point{750, 1670}));
    menu->showChatOperate({}, {.at = {900, 1650}});  // it would fit only without its scale
    EXPECT_LE(box()->stageBounds().right(), 1082);
    EXPECT_LE(box()->stageBounds().bottom(), 1922);
    driver.tapAt({10, 10});
    EXPECT_FALSE(box()->onStage());
}

}  // namespace
