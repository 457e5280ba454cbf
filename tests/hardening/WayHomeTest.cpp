// The way home leaves a window as a person does: by the cross that the window shows, wherever it keeps it, rather
// than by pressing its other buttons until one happens to lead out.

#include "hardening/Harness.h"
#include "platform/Ref.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/game/Hud.h"

namespace {

struct WayHome : testing::TestWithParam<std::string> {};

/// The friends window keeps its cross on its list, and its chat has one of its own. Its other buttons lead only to
/// its add-friend prompt and to the inspection window, whose close brings the friends window back.
TEST_P(WayHome, LeavesTheFriendsWindowByItsCrosses) {
    Player player = enterWithTwoRoles(GetParam());
    Census::start();
    // Each time alike, whatever the way home tried before.
    for (int time = 1; time <= 3; ++time) {
        tapFunction(player, MainFuncButtonType::FRIEND);
        player.wait(1s);
        player.sent();
        Trail trail;
        ASSERT_TRUE(findWayHome(player, trail)) << "time " << time << "; " << trail.str();
        const auto made = Census::count();
        EXPECT_EQ(made.contains("AddFriendPanel") + made.contains("WebAddFriendPanel"), 0)
            << "time " << time << "; " << trail.str();
        EXPECT_THAT(player.sentIds(), testing::IsEmpty()) << "time " << time << "; " << trail.str();
    }
}

INSTANTIATE_TEST_SUITE_P(, WayHome, bothTrees);

}  // namespace
