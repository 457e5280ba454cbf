/*
 * Puts items, gems and souls into their models through a ModelWriter and checks what the models
 * then hold and announce. Where announcements matter, a Heard is connected before the changes and
 * its lines are compared in order, so a missing, doubled or early signal fails the test. The cells
 * named in the calls are what the lines and index lists are read against.
 */
#include "Heard.h"
#include "model/BagModelLocator.h"
#include "model/GemModelLocator.h"
#include "model/ModelWriter.h"
#include "model/ShangHunModelLocator.h"
#include "shell/events/BagEvents.h"

namespace {

constexpr s16 equipment = 1, material = 10, chip = 18;  // catalogues
constexpr Long owner(7);

Ref<CommonItem> item(s16 bagId, s16 index, s16 catalogue = equipment, s16 level = 0) {
    auto record = make<CommonItem>();
    record->bagId = bagId;
    record->index = index;
    record->itemCatalogue = catalogue;
    record->level = level;
    return record;
}

}  // namespace

TEST(Bag, FillingUpAndMakingRoomAreEachAnnouncedOnce) {
    auto* bag = BagModelLocator::edit(ModelWriter());
    Heard heard;
    heard.listen(ApplicationCMD::BAGFULLFLAG, "full");
    heard.listen(bag->itemSet, "set");
    heard.listen(bag->itemRemoved, "removed");
    bag->setOneItem(item(1, 0));  // no capacity is known yet
    bag->setBagDictionary(owner, 1, 3, {item(1, 2), item(1, 1, material), item(1, 2)});
    bag->setOneItem(item(1, 0));
    bag->setOneItem(item(1, 0));
    // The material in cell 1 is left out, and the cells stand in order of arrival, not by number.
    EXPECT_THAT(bag->getBagItemIndexArr(), ElementsAre(2, 0));
    bag->delOneItem(1, 9);
    bag->changeBagCapacity(1, 20);
    // The full flag is heard once as the bag fills up and once as it has room again; setting cell
    // 0 a second time adds none. Removing from the empty cell 9 is still announced.
    EXPECT_THAT(heard.take(), ElementsAre("set 0", "full", "set 0", "set 0", "removed 9", "full"));
    EXPECT_EQ(bag->GridsOpenNumber, 5);
}

TEST(Bag, WornEquipmentStaysWithinItsSixSlots) {
    auto* bag = BagModelLocator::edit(ModelWriter());
    const auto first = item(3, 0);
    // Slots run from 0 to 5, so 6 and -1 are refused. Slot 0 comes twice and the first record
    // keeps it.
    bag->setSecretaryWearDictionary(owner, 3, 6, {first, item(3, 0), item(3, 5), item(3, 6), item(3, -1)});
    bag->setSecretaryOneWear(owner, 3, item(3, 2));
    bag->setSecretaryOneWear(owner, 3, item(3, 700));
    bag->delSecretaryEquip(owner, -4);
    // The slots have an order of their own: 2 was put on last and yet leads, and 0 comes before 5.
    EXPECT_THAT(bag->getSecretaryEquipIndexArr(owner), ElementsAre(2, 0, 5));
    EXPECT_EQ(bag->getSecretaryEquip(owner, 0), first.get());
    // The model writes the wearer into the very record it was handed.
    EXPECT_EQ(first->wearerId, owner);
    EXPECT_EQ(bag->getIndexByPos(4), 5);
    EXPECT_EQ(bag->getIndexByPos(7), 0);
}

TEST(Bag, ChipsArePagedInCellOrderAndSurviveASceneChange) {
    auto* bag = BagModelLocator::edit(ModelWriter());
    bag->setChipBagDictionary(owner, 7, 30, {item(7, 9, chip, 2), item(7, 4, chip, 1), item(7, 5, material)});
    bag->updateOneChipItem(item(7, 1, chip, 2));
    bag->setOneItem(item(1, 0));
    bag->clear();
    EXPECT_EQ(bag->bagDictionary().size(), 0);
    EXPECT_THAT(bag->getChipIndexByLevel(2), ElementsAre(1, 9));
    // Level 0 takes chips of all levels. Cells 1, 4 and 9 in pages of two leave 9 alone on page 1,
    // as pages count from 0; the material in cell 5 would shift this if it counted.
    EXPECT_THAT(bag->getChipIndexByLevel(0, 1, 2), ElementsAre(9));
    // Page 2 would start at the fifth chip of three. INT_MAX times two does not fit an int, so the
    // start must not be allowed to wrap.
    for (const int page : {2, -2, INT_MAX}) EXPECT_THAT(bag->getChipIndexByLevel(0, page, 2), IsEmpty());
}

TEST(Gems, EveryChangeNamesTheCellToRedraw) {
    auto* gems = GemModelLocator::edit(ModelWriter());
    Heard heard;
    heard.listen(gems->bagChanged, "cell");
    gems->setGemBagDictionary(owner, 6, 16, {item(6, 3)});
    gems->setOneGemItem(item(6, 4));
    gems->delOneGemItem(6, 3);
    gems->delOneSecGemItem(owner, 6);
    // A whole new bag is announced as cell -1, and a removal for a secretary without gems not at
    // all.
    EXPECT_THAT(heard.take(), ElementsAre("cell -1", "cell 4", "cell 3"));
    EXPECT_EQ(gems->getGemBagArray().size(), 1u);
}

TEST(Souls, ASecretarysFirstSoulRedrawsNothingAndTheHuntLeavesGaps) {
    auto* souls = ShangHunModelLocator::edit(ModelWriter());
    Heard heard;
    heard.listen(souls->slotChanged, "slot");
    souls->delOneShanghunSecretary(owner, 1);
    souls->setOneShanghunSecretary(owner, 1, item(5, 1));
    souls->delOneShanghunSecretary(owner, 6);
    // Neither the removal before the first soul nor that soul itself is heard; once she has one,
    // even removing from the empty slot 6 is.
    EXPECT_THAT(heard.take(), ElementsAre("slot 6"));
    EXPECT_TRUE(souls->getOneShanghunSecretary(owner, 1));

    souls->setHuntOneItem(item(0, 2));
    souls->setHuntOneItem(item(0, -1));
    souls->setHunterInfo(3, {}, {});
    souls->clear();
    // The soul in cell 2 leaves cells 0 and 1 as null entries, and cell -1 was refused. The hunt
    // outlasts clear, while the secretary's souls do not.
    EXPECT_THAT(souls->gethuntItemInfo(), ElementsAre(testing::IsFalse(), testing::IsFalse(), testing::IsTrue()));
    EXPECT_FALSE(souls->getShanghunArrBySecID(owner));
}
