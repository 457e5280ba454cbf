/*
 * Checks how a chip cell and the slot holding it answer data, taps and clearing, on the phone tree
 * and on the tablet one. The fixture puts a cell that has no chip data yet into slot 1, and
 * disables an empty slot 2 beside it. The slots' callbacks, and the cell's own handler once a test
 * sets it, write into the same notes, so a test taps a point and then reads who was told.
 */
#include "platform/text/TextField.h"
#include "view/chips/ChipItem.h"
#include "view/chips/ChipItemGrid.h"
#include "view/common/PieceBench.h"

namespace {

/// A chip cell in its slot, and a locked slot beside it, on either tree.
struct ChipCells : PieceBench, testing::WithParamInterface<std::string> {
    ChipCells() {
        start(GetParam(), Size{640, 960});
        const bool phone = GetParam() == "android";
        // The index 3 given here comes back through the touch handler, hence "cell 3" in the first
        // test.
        cell = phone ? Ref<ChipItemBase>(make<ChipItem>(3)) : Ref<ChipItemBase>(make<WebChipItem>(3));
        slot = scene->add(phone ? Ref<ChipItemGridBase>(make<ChipItemGrid>(ItemGridType::WEB_SECRETARY_ITEM))
                                : Ref<ChipItemGridBase>(make<WebChipItemGrid>(ItemGridType::WEB_SECRETARY_ITEM)),
                          {100, 100});
        locked = scene->add(phone ? Ref<ChipItemGridBase>(make<ChipItemGrid>(ItemGridType::WEB_SECRETARY_ITEM))
                                  : Ref<ChipItemGridBase>(make<WebChipItemGrid>(ItemGridType::WEB_SECRETARY_ITEM)),
                            {300, 100});
        for (ChipItemGridBase* each : {slot.get(), locked.get()}) {
            each->callBackFunction = {this, [this](int index) { note("slot " + std::to_string(index)); }};
        }
        // The callbacks report this number, so the slots need different ones to be told apart.
        slot->gridIndex = 1;
        locked->gridIndex = 2;
        locked->setEnable(false);
        chip->count = 1;
        slot->setItem(cell);
        driver.wait(100ms);
    }
    Point middleOf(const Node* node) const { return node->localToGlobal(node->localBounds().center()); }
    std::vector<std::string> labels() const {
        std::vector<std::string> texts;
        for (int i = 0; i < cell->numChildren(); ++i) {
            if (const auto label = cast<TextField>(cell->childAt(i))) texts.push_back(label->text());
        }
        return texts;
    }

    // Initialised before the constructor body, which can therefore set its count to 1; the label
    // "1" comes from that count.
    const Ref<CommonItem> chip = sampleItem("Chip");
    Ref<ChipItemBase> cell;
    Ref<ChipItemGridBase> slot, locked;
};

TEST_P(ChipCells, ACellCountsRingsAndEmpties) {
    cell->setShowLabel(false);
    cell->setData(chip, ItemGridType::SHANG_HUN_CHANGE_ITEM);
    EXPECT_TRUE(labels().empty()) << "a cell without its count makes no label";
    cell->setShowLabel(true);
    cell->setData(chip, ItemGridType::SHANG_HUN_CHANGE_ITEM);
    EXPECT_EQ(labels(), std::vector<std::string>{"1"});

    cell->canSelected = false;
    driver.tapAt(middleOf(cell));
    EXPECT_TRUE(cell->filters().empty());
    EXPECT_EQ(notes(), "") << "the slot hears no tap of its cell";
    cell->canSelected = true;
    cell->touchHandler = {this, [this](int index) { note("cell " + std::to_string(index)); }};
    driver.tapAt(middleOf(cell));
    EXPECT_FALSE(cell->filters().empty());
    EXPECT_EQ(notes(), "cell 3");

    cell->clearItem();
    EXPECT_EQ(cell->chip(), nullptr);
    // Clearing keeps the label and blanks its text, so one empty string is expected rather than no
    // label.
    EXPECT_EQ(labels(), std::vector<std::string>{""});
    EXPECT_EQ(cell->filters().empty(), GetParam() == "android") << "only the phone's cell drops its ring";
    EXPECT_EQ(cell->getbagId(), chip->bagId) << "the ids of the last chip stay";
}

TEST_P(ChipCells, ASlotCallsBackWhereNoChipCoversIt) {
    cell->clearItem();
    driver.tapAt(middleOf(static_cast<Node*>(locked->getBg())));
    EXPECT_EQ(notes(), "slot 2");
    driver.tapAt(middleOf(static_cast<Node*>(slot->getBg())));
    // Reading the notes must also empty them, since the earlier "slot 2" is not expected here
    // again.
    EXPECT_EQ(notes(), GetParam() == "android" ? "" : "slot 1") << "the tablet's owner checks the lock itself";
}

INSTANTIATE_TEST_SUITE_P(, ChipCells, testing::Values<std::string>("android", "ipad"));

}  // namespace
