/*
 * Keeps the souls of the bag, of the secretaries' slots and of the hunt, and tells the screens
 * about changes through signals. Where a setter emits, it does so after storing, so a listener
 * reads the new state. The moves are built from the single-place setters: they store the soul in
 * its new place first and then empty the old one, which gives a signal for each half.
 */
#include "model/ShangHunModelLocator.h"

#include "shell/constants/ConstantType.h"

void ShangHunModelLocator::setShanghunBagDictionary(Long wearerId, int bagId, int capacity, const ItemList& souls) {
    bag_ = ItemBag(wearerId, bagId, capacity, souls);
    bagChanged.emit(allCells);
}

void ShangHunModelLocator::setOneShanghunBagItem(CommonItem* soul) {
    if (!soul) return;
    bag_.put(soul);
    bagChanged.emit(soul->index);
}

void ShangHunModelLocator::delOneShanghunBagItem(int bagId, int index) {
    bag_.remove(bagId, index);
    bagChanged.emit(index);
}

void ShangHunModelLocator::setShanghunBagCapacity(int bagId, int capacity) {
    if (bagId != ConstantType::BAGID_4) return;
    bag_.setCapacity(capacity);
    bagChanged.emit(allCells);
}

void ShangHunModelLocator::setShanghunSecretaryDictionary(Long secretaryId, int bagId, int capacity,
                                                          const ItemList& souls) {
    worn_.bagId = bagId;
    worn_.sets[secretaryId] = WornSet(capacity, souls);
}

void ShangHunModelLocator::setOneShanghunSecretary(Long secretaryId, int slot, CommonItem* soul) {
    // Read before the next line, because operator[] creates a missing set and contains would then
    // be true for any secretary.
    const bool hadSet = worn_.sets.contains(secretaryId);
    worn_.sets[secretaryId].put(slot, soul);
    if (hadSet) slotChanged.emit(slot);
}

void ShangHunModelLocator::delOneShanghunSecretary(Long secretaryId, int slot) {
    // Without this check the call would create a set for a secretary who has none.
    if (worn_.sets.contains(secretaryId)) setOneShanghunSecretary(secretaryId, slot, nullptr);
}

void ShangHunModelLocator::takeOffShanghun(Long secretaryId, int slot, int toBagId, int toIndex) {
    const auto soul = worn_.at(secretaryId, slot);
    if (!soul) return;
    // setOneShanghunBagItem is told no cell: it emits soul->index, so the new place is written
    // first.
    soul->bagId = s16(toBagId);
    soul->index = s16(toIndex);
    setOneShanghunBagItem(soul);
    delOneShanghunSecretary(secretaryId, slot);
}

// In these two, a move onto the soul's own place would end by deleting it.

void ShangHunModelLocator::moveShanghunSecretary(Long fromSecretary, int fromSlot, Long toSecretary, int toSlot) {
    const auto soul = worn_.at(fromSecretary, fromSlot);
    if (!soul || (fromSecretary == toSecretary && fromSlot == toSlot)) return;
    soul->index = s16(toSlot);
    // A target without a set gains one silently; only emptying the old slot then emits.
    setOneShanghunSecretary(toSecretary, toSlot, soul);
    delOneShanghunSecretary(fromSecretary, fromSlot);
}

void ShangHunModelLocator::moveShanghunBagItem(int fromIndex, int toIndex) {
    const auto soul = bag_.at(fromIndex);
    if (!soul || fromIndex == toIndex) return;
    soul->index = s16(toIndex);
    setOneShanghunBagItem(soul);
    // Uses fromIndex, since soul->index already names the new cell.
    delOneShanghunBagItem(ConstantType::BAGID_4, fromIndex);
}

void ShangHunModelLocator::setLieMingInfo(int freeNum, std::vector<HunterInfo> hunters, const HuntVipInfo& vipOffer,
                                          ItemList souls) {
    hunt_ = {freeNum, std::move(hunters), vipOffer, {souls.begin(), souls.end()}};
    huntChanged.emit();
}

void ShangHunModelLocator::setHunterInfo(int freeNum, std::vector<HunterInfo> hunters, const HuntVipInfo& vipOffer) {
    // The old souls move into the temporary before the assignment replaces hunt_, so they survive.
    hunt_ = {freeNum, std::move(hunters), vipOffer, std::move(hunt_.huntItemInfo)};
    huntersChanged.emit();
}

void ShangHunModelLocator::setHuntOneItem(CommonItem* soul) {
    if (!soul || soul->index < 0) return;
    auto& souls = hunt_.huntItemInfo;
    // With 2 positions held, index 4 grows the list to 5 and leaves 2 and 3 empty.
    if (soul->index >= std::ssize(souls)) souls.resize(soul->index + 1);  // bounded: an index has 16 bits
    souls[soul->index] = soul;
    huntSoulAdded.emit(soul->index);
}

void ShangHunModelLocator::setHebingState(int state) {
    hebingState_ = state;
    hebingStateChanged.emit(state);
}

void ShangHunModelLocator::clear() {
    // No signal goes out, and hebingState_ stays as well.
    bag_ = {};
    worn_ = {};
}
