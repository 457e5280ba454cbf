/*
 * Plays the star show of a result and checks its order, its end callback and what remains on the
 * stage. Stars land one after another, and onAllEnd fires once after the last. With the effect
 * sheet served, a landed star gives way to an Effect that shows a tip when tapped; without it the
 * ShockStarEffect stays.
 */
#include "WidgetBench.h"
#include "components/ShockStarBar.h"
#include "components/ShockStarEffect.h"
#include "resource/Effect.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ResultStars : WidgetBench {
    Ref<ShockStarBar> newBar() {
        const auto bar = show(make<ShockStarBar>(3, 50));
        bar->onAllEnd = {this, [this] { note(1); }};
        driver.waitFrames(1);
        return bar;
    }
};

TEST_F(ResultStars, LandInTurnThenTwinkleAndExplainThemselves) {
    serveEffect("battleResultStarEffect");
    const auto bar = newBar();
    bar->showStar(2);
    // The stars stand in the middle of slots 50 wide, hence 25 and 75. One that has landed must be
    // replaced within seven frames, or the next round would find two.
    for (const double x : {25, 75}) {
        ASSERT_EQ(driver.all<ShockStarEffect>().size(), 1u);
        EXPECT_EQ(driver.all<ShockStarEffect>()[0]->x(), x);
        EXPECT_THAT(calls(), IsEmpty());
        driver.waitFrames(7);
    }
    EXPECT_THAT(calls(), ElementsAre(1));
    driver.wait(2s);
    ASSERT_EQ(driver.all<Effect>().size(), 2u);
    driver.tap(driver.all<Effect>()[0]);
    EXPECT_THAT(tips, ElementsAre("The fewer rounds and the less damage got, the higher star level"));
}

TEST_F(ResultStars, ClearingEndsTheShowAndWithoutTheSheetThePlainStarsStay) {
    const auto bar = newBar();
    bar->showStar(3);
    driver.wait(300ms);
    bar->clear();
    // Counts outside 1 to 3 show nothing. The cleared show must not report its end later either.
    for (const int count : {0, 4, -1}) bar->showStar(count);
    driver.wait(1s);
    EXPECT_EQ(bar->numChildren(), 0);
    EXPECT_THAT(calls(), IsEmpty());

    bar->showStar(3);
    driver.wait(1s);
    EXPECT_EQ(driver.all<ShockStarEffect>().size(), 3u);
    EXPECT_THAT(calls(), ElementsAre(1));
}

}  // namespace
