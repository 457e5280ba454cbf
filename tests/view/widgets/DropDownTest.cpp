/*
 * Opens, drags, picks from and closes drop-down menus through simulated taps, then checks the
 * visible texts and the reported indices. A tap on the head opens the list; a tap on a row closes
 * it again and reaches the handler only if the index changed. While the list is open, the head's
 * text comes first in driver.texts(), ahead of the rows.
 */
#include <string>
#include <vector>

#include "WidgetBench.h"
#include "components/DropDownMenu.h"

using testing::ElementsAre;
using testing::IsEmpty;

using DropDown = WidgetBench;

TEST_F(DropDown, APickClosesTheListAndReportsOnlyAChange) {
    const auto menu = show(DropDownMenu::create(noteValue()));
    menu->setData({"A", "B", "C"}, 1);
    // Index 1 lies outside this one-label list, and the menu keeps A, B and C.
    menu->setData({"X"}, 1);
    menu->setDownBtnTips({"First", {}, 7650});
    driver.tap("B");
    EXPECT_THAT(driver.texts(), ElementsAre("B", "A", "B", "C"));
    driver.tap("C");
    EXPECT_THAT(driver.texts(), ElementsAre("C"));
    // Opens, picks C again, opens, picks A: the repeated C shows its tip a second time but reports
    // nothing.
    for (const char* label : {"C", "C", "C", "A"}) driver.tap(label);
    EXPECT_THAT(calls(), ElementsAre(2, 0));
    EXPECT_THAT(tips, ElementsAre("#7650", "#7650", "First"));
}

TEST_F(DropDown, AReleaseElsewhereClosesItWhileItIsOnTheStage) {
    const auto menu = show(DropDownMenu::create(noteValue(), {.labels = {"A", "B"}}));
    const auto other = show(Button::create("Other", {}), {20, 20});
    for (const Point point : {Point{600, 900}, other->stageBounds().center(), Point{220, 220}}) {
        driver.tap("A");
        EXPECT_TRUE(menu->isOpen());
        driver.tapAt(point);
        EXPECT_FALSE(menu->isOpen());
    }
    driver.tap("A");
    menu->removeFromParent();
    // Off the stage the menu does not react to the release, so it stays open.
    driver.tapAt({600, 900});
    EXPECT_TRUE(menu->isOpen());
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(DropDown, ALongListStaysOpenWhileItIsDraggedToItsEnd) {
    const auto menu = show(DropDownMenu::create(noteValue(), {.labels = {"A", "B", "C", "D", "E", "F"}, .limit = 4}));
    const double row = picture("choose")->height(), top = 200 + picture("main_choose")->height();
    driver.tap("A");
    EXPECT_FALSE(driver.sees("F"));
    // Rows begin at top, below the head, so 3.5 is the middle of the fourth row and 0.5 that of
    // the first. The release at the end of the swipe must neither pick a row nor close the list.
    driver.swipe({240, top + 3.5 * row}, {240, top + 0.5 * row});
    driver.wait(2s);
    driver.tap("F");
    EXPECT_THAT(calls(), ElementsAre(5));

    menu->setData({"X", "Y"});
    driver.tap("X");
    EXPECT_EQ(stage->nodeAt({240, top + 2.5 * row}), stage);
}

TEST_F(DropDown, PickingFromCodeOpensAClosedListAndLeavesTheHead) {
    const auto menu = show(DropDownMenu::create(noteValue(), {.labels = {"A", "B", "C"}, .index = 2}));
    // Reports 0 and opens the list, yet the head keeps C. In contrast, showCertainBtn(1) changes
    // the head without a report, and 3, past the last label, is ignored.
    menu->setCurrentIndex(0);
    EXPECT_TRUE(menu->isOpen());
    EXPECT_EQ(menu->defaultButton->label(), "C");
    menu->showCertainBtn(1);
    menu->showCertainBtn(3);
    EXPECT_EQ(menu->defaultButton->label(), "B");
    EXPECT_EQ(menu->currentIndex(), 1);
    EXPECT_THAT(calls(), ElementsAre(0));
}

TEST_F(DropDown, ALongListCostsNothingUntilItFirstOpens) {
    const auto menu = show(DropDownMenu::create(noteValue(), {.limit = 5}));
    std::vector<std::string> labels;
    for (int amount = 0; amount < 3000; ++amount) labels.push_back(std::to_string(amount));
    Object::collect();
    const int before = Object::liveCount();
    menu->setData(labels, 2);
    // Drops temporaries, so the difference counts only what the menu keeps. The rows themselves
    // appear with the first tap on the head.
    Object::collect();
    EXPECT_LT(Object::liveCount() - before, 100);
    driver.tap("2");
    EXPECT_GT(Object::liveCount() - before, 3000);
    driver.tap("4");
    EXPECT_THAT(calls(), ElementsAre(4));
}
