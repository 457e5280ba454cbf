/*
 * Checks item cells being tapped, dragged and emptied, the slots and the page that hold them, and
 * the countdown button. The fixture puts a cell into home and leaves other empty beside it; slots
 * and cell write words through note, and a test compares them after its touches. Reading notes()
 * also starts the log afresh, so each expectation covers what happened since the last one.
 */
#include "PieceBench.h"
#include "components/GameImage.h"
#include "shell/touch/CursorManager.h"
#include "view/common/items/CDButton.h"
#include "view/common/items/ItemGrid.h"
#include "view/common/items/ItemPage.h"

namespace {

IItem* dragged() { return CursorManager::getInstance()->item; }

struct Slot : ItemGrid {
    explicit Slot(Callback<void(const std::string&)> note)
        : ItemGrid(ItemGridType::SECRETARY_INFO_FACE_BAG), note(std::move(note)) {}
    void tapItem(Event&) override { note("tap"); }
    // The word depends on what the cursor carries at release: nothing gives "up", an item whose
    // place is this slot gives "select", an item from elsewhere gives "move".
    void touchUp(Event&) override { note(!dragged() ? "up" : isPlaceOf(*dragged()) ? "select" : "move"); }

    Callback<void(const std::string&)> note;
};

struct ItemCells : PieceBench {
    ItemCells() {
        start("android", Size{640, 960});
        home = scene->add(make<Slot>(Callback<void(const std::string&)>{this, &ItemCells::note}), {100, 100});
        other = scene->add(make<Slot>(home->note), {300, 100});
        // Both slots are in the record's bag, but only home gets its index, 4. So a drop on home
        // reads as "select" and one on other as "move".
        record->bagId = home->bagId = other->bagId = 1;
        record->index = home->index = 4;
        cell->setData(record, home->type());
        // "dropped" means that the cursor still holds the item when the handler runs; it is
        // emptied afterwards.
        cell->dragEndHandler = {this, [this] { note(dragged() ? "dropped" : "ended"); }};
        home->setItem(cell);
        driver.wait(100ms);
    }
    GameImage* picture() const { return cast<GameImage>(cell->childAt(0)); }

    const Point onCell{140, 140}, onOther{340, 140};
    const Ref<CommonItem> record = sampleItem("Ring");
    const Ref<Item> cell = make<Item>();
    Ref<Slot> home, other;
};

TEST_F(ItemCells, ACellIsCarriedToTheSlotUnderTheFinger) {
    stage->press(onCell);
    stage->move(onOther);
    driver.waitFrames(1);
    const auto cursor = CursorManager::getInstance()->cursor;
    // The finger pressed 40 inside the cell at 100; at 340 the carried picture therefore starts at
    // 340 - 40 = 300.
    EXPECT_EQ(cursor->stageBounds(), (Rect{300, 100, 80, 80}));
    EXPECT_FALSE(picture()->filters().empty());
    stage->release(onOther);
    EXPECT_EQ(notes(), "move dropped");
    EXPECT_EQ(dragged(), nullptr);
    EXPECT_TRUE(cursor->stageBounds().empty());
    EXPECT_TRUE(picture()->filters().empty());

    driver.tapAt(onCell);
    // Without a double-tap handler the press alone picks the cell up, so even a tap ends in a drop
    // on its own slot.
    EXPECT_EQ(notes(), "tap select dropped");
    cell->canDrag = false;
    driver.swipe(onCell, onOther);
    EXPECT_EQ(notes(), "up ended");
}

TEST_F(ItemCells, ACellThatAwaitsDoubleTapsIsPickedUpOnlyWhenHeld) {
    cell->setDoubleClickHandler({this, [this] { note("double"); }});
    driver.doubleTapAt(onCell);
    EXPECT_EQ(notes(), "tap up ended tap up ended double");
    driver.swipe(onCell, onOther, 300ms);
    EXPECT_EQ(notes(), "move dropped");

    // Let go elsewhere at once: the next touch must not find the pick-up still pending.
    stage->press(onCell);
    stage->release({600, 600});
    stage->press({600, 600});
    driver.wait(300ms);
    EXPECT_EQ(dragged(), nullptr);
}

TEST_F(ItemCells, ACellMayGoInTheMiddleOfItsDrag) {
    Weak<Item> passing;
    {
        const auto item = make<Item>();
        item->setData(record, home->type());
        other->setItem(item);
        // Past this brace the test holds no strong reference, so a drag that kept the cell alive
        // would show below.
        passing = item;
    }
    stage->press(onOther);
    other->dispose();
    other->removeChildren();
    stage->release(onCell);
    EXPECT_EQ(dragged(), nullptr);
    EXPECT_FALSE(passing);
}

TEST_F(ItemCells, EmptyingACellKeepsItsPlace) {
    cell->clearItem();
    EXPECT_EQ(picture()->image(), nullptr);
    cell->setData(record, home->type());
    EXPECT_NE(picture()->image(), nullptr);
    cell->setData(nullptr, home->type());
    EXPECT_EQ(cell->numChildren(), 0);
    EXPECT_TRUE(home->isPlaceOf(*cell));
}

TEST_F(ItemCells, ASlotKeepsAHiddenCellAndRefusesOneWhileLocked) {
    home->setItem(nullptr);
    EXPECT_FALSE(cell->onStage());
    // Setting null takes the cell off the stage but the slot keeps it; clear is what lets it go.
    EXPECT_EQ(home->getItem(), cell.get());
    home->clear();
    home->setEnable(false);
    home->setItem(cell);
    EXPECT_EQ(home->getItem(), nullptr);
    home->setEnable(true);
    home->setItem(cell);
    EXPECT_TRUE(cell->onStage());
}

TEST_F(ItemCells, APageReplacesItsList) {
    const auto page = make<ItemPage>();
    page->setListData({home, other});
    page->setListData({other});
    EXPECT_THAT(page->children(), testing::ElementsAre(other.get()));
    EXPECT_EQ(page->width(), 549);
}

TEST_F(ItemCells, ACountdownButtonOffersToEndItsCoolDown) {
    const auto button = scene->add(make<CDButton>("Train", noting("train"), noting("kill")), {100, 400});
    button->setLabelText("Wait");
    // 3725 s is 3600 + 2 * 60 + 5, shown as "01:02:05". A tap while it runs calls the second
    // callback; after -1 the first label is back and a tap calls the first callback.
    button->setCDLeftTime(3725);
    driver.tap("01:02:05");
    button->setCDLeftTime(-1);
    driver.tap("Train");
    button->setEnable(false);
    driver.tapAt({150, 420});
    EXPECT_EQ(notes(), "kill train");
    // The fourth argument leaves the hours out, so the same 3725 s reads "02:05". The tap also
    // reaches a button whose callbacks are null.
    scene->add(make<CDButton>("Rest", nullptr, nullptr, true))->setCDLeftTime(3725);
    driver.tap("02:05");
}

}  // namespace
