/*
 * Plays a newcomer's first collection from login to the end of the guide. One test obeys the
 * guide: a tap beside the bag must send nothing, a tap on it sends one request, and the praise
 * that follows goes at a further tap. The other repeats the way to the bag on several screen
 * sizes, looks for pictures and texts drawn over the bag and for controls under the skip button,
 * then taps skip. Both reach the prompt by the same taps and waits, so those have to change
 * together.
 */
#include "components/Button.h"
#include "components/CompanyImage.h"
#include "components/MoneyItem.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "shell/touch/TouchContracts.h"
#include "standin/scripts/LoginScript.h"
#include "support/game/Player.h"
#include "view/common/tutorial/GuidePanelNew.h"
#include "view/home/SubcompanyMap.h"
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
    // Reading the sent messages takes them off the record, so the two checks below see just what
    // their own tap sends.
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

/// The phones' sizes, with the platform that has each.
using PhoneSize = std::tuple<std::string, Size, Language>;
struct FirstCollectionOnPhones : testing::TestWithParam<PhoneSize> {};

// The guide's nodes hang under three separate holders, so each is asked; the overlap checks leave
// out whatever belongs to the guide itself.
bool inGuide(const Node* node) {
    const GuidePanelNew* guide = GuidePanelNew::getInstance();
    return guide->holder()->contains(node) || guide->tarHolder()->contains(node) ||
           guide->frameHolder()->contains(node);
}

TEST_P(FirstCollectionOnPhones, TheHoleShowsTheWholeBagAndSkippingCoversNoPartOfTheHud) {
    const auto& [platform, size, language] = GetParam();
    Player player(platform, language);
    player.deviceSize = size;
    player.launch();
    player.logIn(LoginScript::newcomer);
    player.tap(player.named("dice"));
    player.wait(1s);
    player.tap(player.named("start"));
    player.wait(3s);
    const TakeGoldEffect* bag = player.all<TakeGoldEffect>().at(0);
    ASSERT_TRUE(player.sees(player.server().text("Tap the bag", "点击钱袋")));

    // One list, from the bottom of the drawing order to its top, serves both loops; it holds bare
    // pointers, so nothing may change the tree until they are done.
    const auto nodes = player.all<Node>();
    std::vector<std::string> overBag;
    for (auto above = std::ranges::find(nodes, bag) + 1; above != nodes.end(); ++above) {
        const Node& node = **above;
        // Containers do not count, since their bounds span their children and would report
        // overlaps where nothing is drawn.
        const bool draws = dynamic_cast<const Bitmap*>(&node) || dynamic_cast<const TextField*>(&node);
        if (draws && !bag->contains(&node) && !inGuide(&node) && node.stageBounds().intersects(bag->stageBounds()))
            overBag.push_back(typeid(node).name());
    }
    EXPECT_THAT(overBag, IsEmpty());

    const Rect skip = GuidePanelNew::getInstance()->skipButton()->stageBounds();
    const SubcompanyMap* city = player.all<SubcompanyMap>().at(0);
    for (const Node* node : nodes) {
        const bool part = dynamic_cast<const IComponentTouch*>(node) || dynamic_cast<const CompanyImage*>(node) ||
                          dynamic_cast<const MoneyItem*>(node);
        const Rect place = node->stageBounds();
        // On a 540 by 960 screen the limit is 129600: a node of 540 by 240 still counts as a part,
        // one of 540 by 241 is background.
        const bool background = place.width * place.height > size.width * size.height / 4;  // the city, the face
        if (part && !background && !inGuide(node) && !city->contains(node))
            EXPECT_FALSE(place.intersects(skip)) << typeid(*node).name();
    }
    EXPECT_TRUE(skip.x >= 0 && skip.y >= 0 && skip.right() <= size.width && skip.bottom() <= size.height);
    player.tap(GuidePanelNew::getInstance()->skipButton());
    player.wait(1s);
    EXPECT_FALSE(player.sees(player.server().text("Tap the bag", "点击钱袋"))) << "the skip button takes its tap";
}

// GoogleTest wants unique names of letters, digits and underscores; a case comes out as
// android_540x960_en.
std::string sizeName(const testing::TestParamInfo<PhoneSize>& info) {
    const auto& [platform, size, language] = info.param;
    return fmt::format("{}_{}x{}_{}", platform, size.width, size.height, language == Language::English ? "en" : "cn");
}

INSTANTIATE_TEST_SUITE_P(, FirstCollectionOnPhones,
                         testing::Combine(testing::Values("android"), testing::Values(Size{540, 960}, Size{540, 1170}),
                                          testing::Values(Language::English, Language::Chinese)),
                         sizeName);
// Combine crosses each platform with each size, so the iPhone's sizes need an instantiation of
// their own, with a prefix to tell it from the unnamed one above.
INSTANTIATE_TEST_SUITE_P(iphone, FirstCollectionOnPhones,
                         testing::Combine(testing::Values("iphone"), testing::Values(Size{640, 960}, Size{640, 1136}),
                                          testing::Values(Language::English, Language::Chinese)),
                         sizeName);

}  // namespace
