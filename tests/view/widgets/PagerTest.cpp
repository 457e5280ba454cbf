/*
 * Turns pages and steps through indices with the two arrow buttons, and checks which arrows are
 * enabled and what is reported. The look() helper condenses arrows and page text into one string
 * for the comparisons. A pager with text redraws on the next frame, so those tests wait a frame
 * after setting pages from code, while the one without text is up to date at once.
 */
#include "WidgetBench.h"
#include "components/PageNav.h"
#include "components/ScrollView.h"
#include "shell/Tree.h"

using testing::ElementsAre;

namespace {

class Pagers : public WidgetBench {
protected:
    Pagers() { GameConfig::platform = GameType::IPAD; }

    Button* left() { return driver.all<Button>().front(); }
    Button* right() { return driver.all<Button>().back(); }
    /// The enabled arrows around the text: "<2/5>".
    std::string look() {
        // Page 1 of 3 reads "1/3>", as its left arrow is disabled. This relies on the arrows being
        // the first and last buttons on the stage.
        const auto texts = driver.texts();
        return (left()->enable() ? "<" : "") + (texts.empty() ? "" : texts.front()) + (right()->enable() ? ">" : "");
    }

    Ref<ScrollView> stepper(ScrollView::Style style, bool loop) {
        // The view does not exist yet when this callback is built, so it is looked up at click
        // time. Both arrows share it, and it notes the index after the step.
        const Button::Click report{this, [this] { note(driver.all<ScrollView>().front()->currentIndex()); }};
        return show(ScrollView::create(report, report, {.right = {200, 0}, .style = style, .loop = loop}));
    }
};

}  // namespace

TEST_F(Pagers, ArrowsTurnPagesAndStopAtTheEnds) {
    const auto pager = show(PageNav::create<CommonPageNav>(noteValue()));
    pager->setTotalPage(3);
    pager->setCurrentPage(1);
    EXPECT_EQ(look(), "<1>");
    driver.waitFrames(1);
    EXPECT_EQ(look(), "1/3>");
    driver.tap(right());
    EXPECT_EQ(look(), "<2/3>");
    driver.tap(right());
    // On the last page the arrow is disabled, so this tap adds no report.
    driver.tap(right());
    EXPECT_EQ(look(), "<3/3");
    driver.tap(left());
    EXPECT_THAT(calls(), ElementsAre(2, 3, 2));
}

TEST_F(Pagers, PagesSetFromOutsideAreClampedOnlyByTheNextTurn) {
    const auto pager = show(PageNav::create<CommonPageNav>(noteValue()));
    pager->setTotalPage(-2);
    driver.waitFrames(1);
    EXPECT_EQ(look(), "1/1");
    pager->clickLeft();
    // Two left clicks on page 1 leave a single report of 1 between them.
    pager->clickLeft();
    pager->setTotalPage(5);
    pager->setCurrentPage(7);
    driver.waitFrames(1);
    EXPECT_EQ(look(), "<7/5>");
    // Page 7 was shown as set; this turn brings it down to the total and reports 5.
    driver.tap(right());
    EXPECT_THAT(calls(), ElementsAre(1, 5));
}

TEST_F(Pagers, WithoutTextTheArrowsFollowAtOnce) {
    const auto pager = show(PageNav::create<PageNavNotWithPageTxt>(noteValue()));
    pager->setCurrentPage(1);
    pager->setTotalPage(2);
    EXPECT_EQ(look(), ">");
    driver.tap(right());
    EXPECT_EQ(look(), "<");
}

TEST_F(Pagers, ALoopingStepperWrapsAround) {
    const auto view = stepper(ScrollView::Style::Small, true);
    view->setIndex(0, 3);
    driver.tap(left());
    driver.tap(right());
    // Index 5 does not fit a count of 3, and the next step right reports 1, just as from 0.
    view->setCurrentIndex(5);
    driver.tap(right());
    EXPECT_THAT(calls(), ElementsAre(2, 0, 1));
    view->setIndex(0, 1);
    EXPECT_EQ(look(), "");
    // Three entries would enable both arrows in a loop, but not with an index outside the count.
    view->setIndex(5, 3);
    EXPECT_EQ(look(), "");
}

TEST_F(Pagers, AStepperWithoutALoopStops) {
    stepper(ScrollView::Style::ByKind, false)->setIndex(0, 2);
    EXPECT_EQ(look(), ">");
    driver.tap(right());
    EXPECT_EQ(look(), "<");
    driver.tap(left());
    EXPECT_THAT(calls(), ElementsAre(1, 0));
}
