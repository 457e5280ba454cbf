#include "WidgetBench.h"
#include "components/TapBar.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class Tabs : public WidgetBench {
protected:
    /// Those that show the selected picture.
    std::vector<int> lit() {
        std::vector<int> indexes;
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
    EXPECT_EQ(bar->itemList()[2]->x(), 230);
    for (const char* label : {"A", "C", "C"}) driver.tap(label);
    bar->onlySetSelectedTab(1);
    bar->selectIndex(3);
    EXPECT_THAT(calls(), ElementsAre(0, 2));
    EXPECT_THAT(lit(), ElementsAre(1));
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
    EXPECT_THAT(calls(), ElementsAre(1, 2, 0));
}

TEST_F(Tabs, AColumnWritesDownwardWithinItsTabs) {
    const auto bar = show(TapBar::create(noteValue(), {.width = 49, .height = 179, .gap = -25, .vertical = true}));
    bar->setBarData({"装备", "Equipment"});
    EXPECT_TRUE(driver.sees("装\n备"));
    const Rect label = bar->itemList()[1]->children().back()->boundsIn(bar);
    EXPECT_GE(label.y, 154);
    EXPECT_LE(label.bottom(), 154 + 179);
    driver.tapAt(bar->localToGlobal(label.center()));
    EXPECT_THAT(calls(), ElementsAre(0, 1));
}

TEST_F(Tabs, EntriesCarryTheirBadges) {
    show(TapBar::create<TapBarWithNum>({}, {.width = 120}))
        ->setBarData({{"Daily", 0}, {"Recharge", 3}, {"Lottery", 12}});
    EXPECT_THAT(driver.texts(), UnorderedElementsAre("Daily", "Recharge", "3", "Lottery", "N"));
    EXPECT_THAT(driver.clippedTexts(), IsEmpty());
}
