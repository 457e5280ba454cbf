#include "standin/scripts/LoginScript.h"
#include "support/game/Player.h"
#include "view/home/TakeGoldEffect.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FirstCollectionGallery : testing::TestWithParam<TreeAndLanguage> {};

TEST_P(FirstCollectionGallery, AGuideFromTheServerLeadsANewRoleToItsGold) {
    const auto& [platform, language] = GetParam();
    Player player(platform, language);
    player.launch();
    player.logIn(LoginScript::newcomer);
    player.tap(player.named("dice"));
    player.wait(1s);
    player.tap(player.named("start"));
    player.wait(3s);
    galleryShot(player.shotName("guide-collect"));
    const std::string praise = player.server().text("Well done", "干得好");
    ASSERT_TRUE(player.sees(player.server().text("Tap the bag", "点击钱袋")));
    player.sent();

    const Point bag = player.all<TakeGoldEffect>().at(0)->stageBounds().center();
    player.tapAt(bag + Point{100, 0});
    EXPECT_THAT(player.sent(), IsEmpty()) << "the company's building is out of reach meanwhile";
    player.tapAt(bag);
    EXPECT_THAT(player.sentIds(), ElementsAre(2004));
    player.wait(2s);
    galleryShot(player.shotName("guide-done"));
    EXPECT_TRUE(player.sees(praise));
    player.tapAt({300, 600});
    player.wait(1s);
    EXPECT_FALSE(player.sees(praise));
}

INSTANTIATE_TEST_SUITE_P(, FirstCollectionGallery, bothTreesAndLanguages);

}  // namespace
