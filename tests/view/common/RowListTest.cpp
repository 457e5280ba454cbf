#include "PieceBench.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/lists/RowList.h"

namespace {

constexpr MaskKey building{"ROW_LIST_BUILDING"};

/// A row that says which record it shows.
class NamedRow final : public Sprite {
public:
    NamedRow() { graphics().beginFill(0xFFFFFF).drawRect(0, 0, 100, 30).endFill(); }
    int shows = -1;
};

struct Rows : PieceBench {
    Rows() { start("android", Size{640, 960}); }

    void show(RowLook look) {
        list = scene->add(RowList<NamedRow>::create(
            look, {.make = {this, &Rows::newRow}, .fill = {this, &Rows::fillRow}, .filled = noting("filled")}));
    }
    Ref<NamedRow> newRow() {
        note("made");
        return make<NamedRow>();
    }
    void fillRow(NamedRow& row, int index) { row.shows = index; }

    /// Each row that shows: the record that it shows, at its place.
    std::string shown() const {
        std::string rows;
        for (const NamedRow* row : list->rows())
            rows += fmt::format("{}{}@{}", rows.empty() ? "" : " ", row->shows, row->y());
        return rows;
    }

    Ref<RowList<NamedRow>> list;
};

TEST_F(Rows, RowsAreMadeOnceAndReusedByIndexWhileTheSurplusIsTakenOut) {
    show({.step = {0, 40}, .view = {100, 100}, .first = {0, 5}});
    struct Fill {
        int count;
        std::string notes, shown;
    };
    for (const auto& [count, notes, shown] : std::vector<Fill>{
             {3, "made made made filled", "0@5 1@45 2@85"},
             {1, "filled", "0@5"},
             {4, "made filled", "0@5 1@45 2@85 3@125"},
             {0, "filled", ""},
             {-5, "filled", ""},
         }) {
        list->setCount(count);
        EXPECT_EQ(this->notes(), notes) << count;
        EXPECT_EQ(this->shown(), shown) << count;
        EXPECT_EQ(list->count(), std::max(count, 0));
    }
    EXPECT_EQ(list->row(0), nullptr);
    EXPECT_EQ(driver.all<NamedRow>().size(), 0u);  // those kept for later are off the stage
}

TEST_F(Rows, AFillGoesBackToTheTopUnlessItKeepsItsPlaceAndABareListHasNoWindow) {
    show({.step = {0, 40}, .view = {100, 100}});
    list->setCount(5);
    ASSERT_TRUE(list->scroller());
    list->scrollTo(4);
    driver.wait(1s);
    EXPECT_EQ(list->scroller()->verticalScrollPosition(), 90);  // the last row's bottom at the window's
    list->setCount(5, false);
    EXPECT_EQ(list->scroller()->verticalScrollPosition(), 90);
    list->setCount(5);
    EXPECT_EQ(list->scroller()->verticalScrollPosition(), 0);

    show({.step = {110, 0}});
    list->setCount(3);
    EXPECT_FALSE(list->scroller());
    EXPECT_EQ(list->stageBounds().width, 320);
}

TEST_F(Rows, TheFirstFillOfAPacedListMakesOneRowAFrameBehindTheMask) {
    show({.step = {0, 40}, .view = {100, 200}, .paced = true, .mask = building});
    list->setCount(3);
    EXPECT_TRUE(list->building());
    EXPECT_TRUE(MaskLoading::inShowing());
    EXPECT_FALSE(list->scroller()->visible());
    driver.waitFrames(1);
    EXPECT_EQ(notes() + shown(), "made");  // none shows before the last is made
    list->setCount(2);
    driver.waitFrames(1);
    EXPECT_EQ(notes() + shown(), "made");
    driver.waitFrames(1);
    EXPECT_EQ(notes(), "filled");
    EXPECT_EQ(shown(), "0@0 1@40");
    EXPECT_FALSE(list->building());
    EXPECT_FALSE(MaskLoading::inShowing());
    EXPECT_TRUE(list->scroller()->visible());

    list->setCount(4);  // a later fill is made at once
    EXPECT_EQ(notes(), "made made filled");
    list->forget();
    list->setCount(1);
    EXPECT_TRUE(list->building());
    driver.waitFrames(3);
    EXPECT_EQ(notes(), "made filled");
}

TEST_F(Rows, AHugeCountMakesAWindowOfRowsThatShowTheirRecordsWhereverTheListScrolls) {
    // Each row made shows its own record at its own place, and so does every row that the window shows.
    const auto expectShown = [this](const char* where) {
        for (int index = list->firstShown(); index < list->endShown(); ++index) {
            EXPECT_EQ(list->row(index)->shows, index) << where;
            EXPECT_EQ(list->row(index)->y(), 40 * index) << where;
        }
        const double top = list->scroller()->verticalScrollPosition();
        EXPECT_LE(list->firstShown(), int(top / 40)) << where;
        EXPECT_GE(list->endShown(), std::min(int((top + 200) / 40) + 1, 10000)) << where;
        EXPECT_LE(list->made(), 13) << where;  // a window of five or six rows, and the margins
    };
    show({.step = {0, 40}, .view = {100, 200}});
    list->setCount(10000);
    EXPECT_EQ(notes(), "made made made made made made made made filled");
    expectShown("at the top");

    driver.swipe({50, 180}, {50, 20}, 1s);
    driver.wait(2s);
    EXPECT_GT(list->scroller()->verticalScrollPosition(), 150);
    EXPECT_EQ(notes().find("filled"), std::string::npos);  // scrolling is no fill
    expectShown("dragged");

    list->scrollTo(9000);
    EXPECT_EQ(list->scroller()->verticalScrollPosition(), 9000 * 40 + 30 - 200);
    expectShown("far down");
    list->scrollTo(9999);  // the window reaches the last row
    EXPECT_EQ(list->scroller()->verticalScrollPosition(), 9999 * 40 + 30 - 200);
    expectShown("at the end");
    list->setCount(10000, false);
    expectShown("filled again in place");

    show({.step = {0, 40}, .view = {100, 200}, .paced = true, .mask = building});
    list->setCount(10000);
    driver.waitFrames(9);
    EXPECT_EQ(notes(), "filled made made made made made made made made filled");
    EXPECT_FALSE(MaskLoading::inShowing());
}

// A scrolling list hands its rows from one index to another, so a maker that could make a row for an index does not
// build: every row is alike, and what differs by the index is the filler's.
static_assert(std::is_constructible_v<Callback<Ref<NamedRow>()>, const Object*, Ref<NamedRow> (*)()>);
static_assert(!std::is_constructible_v<Callback<Ref<NamedRow>()>, const Object*, Ref<NamedRow> (*)(int)>);
static_assert(!std::is_constructible_v<RowList<NamedRow>::Source, Callback<Ref<NamedRow>(int)>>);

/// A row of another kind, which the list keeps first.
class LeadRow final : public Sprite {
public:
    LeadRow() { graphics().beginFill(0xFF0000).drawRect(0, 0, 100, 30).endFill(); }
};

TEST_F(Rows, TheLeadGoesFirstAtEveryFillAndIsNeverFilledNorHandedToAnIndex) {
    show({.step = {0, 40}, .view = {100, 200}, .first = {0, 5}});
    const auto lead = make<LeadRow>();
    list->setLead(lead);
    EXPECT_FALSE(lead->parent()) << "before the first fill";
    list->setCount(0);
    EXPECT_EQ(lead->y(), 5);
    EXPECT_TRUE(lead->onStage());
    list->setCount(300);
    EXPECT_EQ(shown().substr(0, 14), "0@45 1@85 2@12");
    // Dragged to the end and back, each row shows its own record a step below the lead's, and the lead is no row.
    const auto expectShown = [&](const char* where) {
        for (int index = list->firstShown(); index < list->endShown(); ++index) {
            EXPECT_EQ(list->row(index)->shows, index) << where;
            EXPECT_EQ(list->row(index)->y(), 45 + 40 * index) << where;
        }
        EXPECT_EQ(lead->y(), 5) << where;
        EXPECT_EQ(list->lead(), lead.get()) << where;
    };
    for (int drag = 0; drag < 80 && list->scroller()->moreBeyondEnd(); ++drag) driver.swipe({50, 190}, {50, 10}, 100ms);
    driver.wait(2s);
    EXPECT_FALSE(list->scroller()->moreBeyondEnd());
    EXPECT_EQ(list->endShown(), 300);
    // The last row's bottom at the window's: the lead takes a step.
    EXPECT_EQ(list->scroller()->verticalScrollPosition(), 45 + 40 * 299 + 30 - 200);
    expectShown("at the end");
    for (int drag = 0; drag < 80 && list->scroller()->verticalScrollPosition() > 0; ++drag)
        driver.swipe({50, 10}, {50, 190}, 100ms);
    driver.wait(2s);
    EXPECT_EQ(list->firstShown(), 0);
    expectShown("back at the top");
    list->scrollTo(150);
    expectShown("scrolled to a row");
    EXPECT_LE(list->made(), 13);  // a window and its margins: the lead is no row of the maker's
    for (const NamedRow* row : list->rows()) EXPECT_NE(static_cast<const Node*>(row), lead.get());
    list->forget();
    EXPECT_FALSE(lead->parent());
    list->setCount(2);
    EXPECT_EQ(shown(), "0@45 1@85");
    EXPECT_EQ(lead->y(), 5);
}

TEST_F(Rows, AListThatGoesDuringItsPacedFillLeavesNoMask) {
    show({.step = {0, 40}, .view = {100, 200}, .paced = true, .mask = building});
    list->setCount(10);
    driver.waitFrames(2);
    scene->removeChild(std::exchange(list, nullptr));
    driver.waitFrames(1);
    EXPECT_FALSE(MaskLoading::inShowing());
}

}  // namespace
