/*
 * Opens the two campaign maps on six phone screens and checks their geometry: the picture covers
 * the height of the screen, shares its scale with the points on it, and leaves no stage's standing
 * place under the details panel or below the screen. A new player is made for each map, with its
 * screen size set before the launch.
 */
#include "components/Button.h"
#include "components/GameImage.h"
#include "shell/StageManager.h"
#include "shell/constants/MainFuncButtonType.h"
#include "standin/scripts/LoginScript.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "view/campaign/GuanQiaSlipContent.h"
#include "view/campaign/MapPoint.h"
#include "view/campaign/MissionMap.h"
#include "view/campaign/MissionMapFace.h"
#include "view/campaign/StagePlan.h"

namespace {

/// A phone's platform and screen.
using PhoneScreen = std::tuple<std::string, Size>;
struct PhoneMapSizes : testing::TestWithParam<PhoneScreen> {};

// The global length of one local unit along x, so the scales of the node's ancestors are
// multiplied in: a node at 0.5 inside a parent at 2 gives 1. It holds for nodes that are not
// rotated.
double scaleOf(const Node* node) { return node->localToGlobal({1, 0}).x - node->localToGlobal({0, 0}).x; }

TEST_P(PhoneMapSizes, ThePictureCoversTheScreenWithItsRoadUnderThePointsAndNoStageUnderThePanel) {
    const auto& [platform, size] = GetParam();
    for (const int function : {MainFuncButtonType::MISSION_MAP, MainFuncButtonType::JINGYING_MAP}) {
        Player player(platform);
        player.deviceSize = size;
        player.launch();
        player.logIn();
        openFunction(player, function);
        tapFunction(player, function);
        player.wait(2s);
        const MissionMapFaceBase& face = *player.all<MissionMapFaceBase>().at(0);
        const MissionMapBase& map = *face.map();
        const auto pictures = player.all<GameImage>();
        const auto picture = std::ranges::find_if(pictures, [&](const GameImage* one) { return map.contains(one); });
        ASSERT_NE(picture, pictures.end());
        const Rect covered = (*picture)->stageBounds();
        EXPECT_LE(covered.y, 0);
        EXPECT_GE(covered.bottom(), size.height) << "a band below the map";
        ASSERT_FALSE(map.mapPoints.empty());
        EXPECT_NEAR(scaleOf(*picture), scaleOf(map.mapPoints.front()), 0.001) << "the road would leave the points";
        const Rect back = face.backBtn->stageBounds();
        EXPECT_TRUE(back.x >= 0 && back.bottom() <= StageManager::stageHeight()) << back.x << ", " << back.bottom();
        for (const auto& point : map.mapPoints) {
            const Point stand = point->localToGlobal(StagePlan::phone::stand);
            EXPECT_FALSE(face.slipContent()->stageBounds().contains(stand)) << point->enemyId();
            // A place below the screen's edge is outside the panel too and would pass the check
            // above, so it needs its own bound.
            EXPECT_LT(stand.y, size.height) << point->enemyId();
        }
    }
}

std::string screenName(const testing::TestParamInfo<PhoneScreen>& info) {
    const auto& [platform, size] = info.param;
    // A test's name may hold only letters, digits and underscores, so the size is joined by an x:
    // android_540x960.
    return fmt::format("{}_{}x{}", platform, size.width, size.height);
}

INSTANTIATE_TEST_SUITE_P(, PhoneMapSizes,
                         testing::Values(PhoneScreen{"android", {540, 960}}, PhoneScreen{"android", {540, 1170}},
                                         PhoneScreen{"android", {720, 1280}}, PhoneScreen{"iphone", {640, 960}},
                                         PhoneScreen{"iphone", {540, 960}}, PhoneScreen{"iphone", {640, 1136}}),
                         screenName);

}  // namespace
