/*
 * Builds tab bars on the bench's stage and checks them from outside, through taps, the texts drawn
 * and the places of the items. The bar's callback leads to the bench's note(), and calls() hands
 * over what has gathered and empties it, so the order of reports can be compared. The label cases
 * measure the text field inside an item, in that item's own coordinates.
 */
#include "WidgetBench.h"
#include "components/TapBar.h"
#include "platform/text/TextField.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class Tabs : public WidgetBench {
protected:
    /// Those that show the selected picture.
    std::vector<int> lit() {
        std::vector<int> indexes;
        // A tab's picture is its child 0. Images are compared by identity, so a tab counts as lit
        // when it holds the very image kept under that key.
        for (const TapItem* tab : driver.all<TapItem>()) {
            if (cast<const Bitmap>(tab->childAt(0))->image() == picture("jingjichangSelected"))
                indexes.push_back(tab->index);
        }
        return indexes;
    }
};

}  // namespace

TEST_F(Tabs, OnlyAChangeOfTabIsReported) {
    const auto bar = show(TapBar::create(noteValue(), {.width = 120, .gap = -5}));
    bar->setBarData({"A", "B", "C"});
    // Tabs stand one width plus one gap apart: 2 * (120 - 5) = 230.
    EXPECT_EQ(bar->itemList()[2]->x(), 230);
    for (const char* label : {"A", "C", "C"}) driver.tap(label);
    bar->onlySetSelectedTab(1);
    bar->selectIndex(3);
    // The 0 comes from setBarData, which selects the first tab. Tapping A then changes nothing,
    // the first tap on C reports 2 and the second is a repeat. onlySetSelectedTab is silent, and
    // index 3 lies beyond the three tabs.
    EXPECT_THAT(calls(), ElementsAre(0, 2));
    EXPECT_THAT(lit(), ElementsAre(1));
    // The selected tab is the last child, so it is drawn over the neighbours that the gap of -5
    // makes it overlap.
    EXPECT_EQ(bar->children().back(), bar->itemList()[1]);
}

TEST_F(Tabs, TheSelectionOutlivesARebuild) {
    const auto bar = show(TapBar::create(noteValue(), {.width = 120}));
    bar->setBarData({"A", "B", "C"}, 1);
    bar->setBarData({"X", "Y"}, 1);
    EXPECT_THAT(driver.texts(), ElementsAre("X", "Y"));
    EXPECT_THAT(lit(), ElementsAre(1));
    bar->setBarData({"A", "B", "C"}, 2);
    bar->setBarData({"X", "Y"}, 0);
    EXPECT_THAT(lit(), ElementsAre(0));
    bar->setBarData({});
    // Index 1 is reported once although two builds ask for it. 2 and 0 are changes, and emptying
    // the bar reports nothing.
    EXPECT_THAT(calls(), ElementsAre(1, 2, 0));
}

TEST_F(Tabs, AColumnWritesDownwardOneCharacterALine) {
    const auto bar = show(TapBar::create(noteValue(), {.width = 49, .height = 179, .gap = -25, .vertical = true}));
    bar->setBarData({"装备", "AB"});
    EXPECT_TRUE(driver.sees("装\n备"));
    EXPECT_TRUE(driver.sees("A\nB"));
    // About the middle of the 49 by 179 tab, clear of the strip of 25 where neighbours overlap.
    driver.tapAt(bar->itemList()[1]->localToGlobal({24, 90}));
    EXPECT_THAT(calls(), ElementsAre(0, 1));
}

/// A label of the screen's own is drawn at its size, neither smaller nor narrower, in the middle of its tab.
TEST_F(Tabs, AFixedLabelStandsAtItsSizeInTheMiddleOfItsTab) {
    struct Case {
        TabOptions tab;
        const char* label;
    };
    for (const auto& [tab, label] :
         {Case{{.width = 120, .gap = -5}, "Upgrade"}, Case{{.width = 174, .height = 49, .textSize = 28}, "升级"},
          Case{{.width = 45, .height = 174, .gap = -25, .vertical = true}, "Item"},
          Case{{.width = 49, .height = 179, .vertical = true}, "AB"}}) {
        const auto bar = show(TapBar::create({}, tab));
        bar->setBarData({label});
        const Ref<TextField> field = cast<TextField>(bar->itemList()[0]->children().back());
        EXPECT_EQ(field->letterScale(), 1) << label;
        EXPECT_EQ(field->scaleX(), 1) << label;
        EXPECT_EQ(field->scaleY(), 1) << label;
        const Rect box = field->boundsIn(bar->itemList()[0]);
        EXPECT_NEAR(box.center().x, tab.width / 2, 1) << label;
        EXPECT_NEAR(box.center().y, tab.height / 2, 1) << label;
        EXPECT_THAT(driver.clippedTexts(), IsEmpty()) << label;
        // Each bar leaves the stage so that clippedTexts sees only the next case's label.
        stage->removeChild(bar);
    }
}

/// A label longer than its tab is neither squeezed nor cut: its box takes the size of its text about the middle of
/// the tab, beyond both of its edges alike.
TEST_F(Tabs, ALabelTooLongForItsTabRunsBeyondBothItsEdgesAlike) {
    const auto row = show(TapBar::create({}, {.width = 120}), {100, 20});
    row->setBarData({"Equipment Upgrade"});
    const auto column = show(TapBar::create({}, {.width = 45, .height = 120, .vertical = true}), {20, 20});
    column->setBarData({"Enhancing"});
    EXPECT_THAT(driver.clippedTexts(), IsEmpty());
    const struct {
        TapBar* bar;
        Size tab;
    } bars[] = {{row.get(), {120, 34}}, {column.get(), {45, 120}}};
    for (const auto& [bar, tab] : bars) {
        TapItem* item = bar->itemList()[0];
        const Ref<TextField> field = cast<TextField>(item->children().back());
        EXPECT_EQ(field->scaleX(), 1) << field->text();
        EXPECT_EQ(field->letterScale(), 1) << field->text();
        const Rect box = field->boundsIn(item);
        EXPECT_NEAR(box.center().x, tab.width / 2, 1) << field->text();
        EXPECT_NEAR(box.center().y, tab.height / 2, 1) << field->text();
        // The row must overflow in width and the column in height. Without this check a label that
        // fitted would pass as well.
        EXPECT_GT(bar == row.get() ? box.width : box.height, bar == row.get() ? tab.width : tab.height)
            << field->text();
    }
}

TEST_F(Tabs, EntriesCarryTheirBadges) {
    show(TapBar::create<TapBarWithNum>({}, {.width = 120, .name = true}))
        ->setBarData({{"Daily", 0}, {"Recharge", 3}, {"Lottery", 12}});
    // A count of 0 draws no badge, 3 draws its digit and 12 draws "N".
    EXPECT_THAT(driver.texts(), UnorderedElementsAre("Daily", "Recharge", "3", "Lottery", "N"));
    EXPECT_THAT(driver.clippedTexts(), IsEmpty());
}
