/*
 * Keeps the gem bag and the worn gem sets, and tells listeners through `bagChanged` which cell to
 * redraw. Changes to one bag cell carry its index, while a new bag or a changed worn slot carries
 * `allCells`. Replacing the worn sets, setting their capacity and `clear` raise nothing.
 */
#include "model/GemModelLocator.h"

#include "shell/constants/ConstantType.h"

void GemModelLocator::setGemBagDictionary(Long wearerId, int bagId, int capacity, const ItemList& gems) {
    bag_ = ItemBag(wearerId, bagId, capacity, gems);
    updataPanelData();
}

void GemModelLocator::setOneGemItem(CommonItem* gem) {
    if (!gem) return;
    bag_.put(gem);
    updataPanelData(gem->index);
}

void GemModelLocator::delOneGemItem(int bagId, int index) {
    bag_.remove(bagId, index);
    updataPanelData(index);
}

void GemModelLocator::moveGemBagItem(int fromIndex, int toIndex) {
    const auto gem = bag_.at(fromIndex), other = bag_.at(toIndex);
    if (!gem) return;
    // The bag files a gem by its own `index`, so that is rewritten before the gem is put back.
    // Moving 2 to 5 with both filled puts the other gem in 2, then this one in 5.
    if (other) {
        other->index = s16(fromIndex);
        setOneGemItem(other);
    } else {
        delOneGemItem(ConstantType::BAGID_6, fromIndex);
    }
    gem->index = s16(toIndex);
    setOneGemItem(gem);
}

void GemModelLocator::setSecGemBagDictionary(Long wearerId, int bagId, int capacity, const ItemList& gems) {
    worn_ = {};
    worn_.bagId = bagId;
    worn_.sets.emplace(wearerId, WornSet(capacity, gems));
}

void GemModelLocator::setOneSecGemItem(Long wearerId, int slot, CommonItem* gem) {
    // Creates the set, with capacity 0, for a wearer who has none; `delOneSecGemItem` does not.
    worn_.sets[wearerId].put(slot, gem);
    updataPanelData();
}

void GemModelLocator::delOneSecGemItem(Long wearerId, int slot) {
    if (!WornSet::isSlot(slot)) return;
    if (WornSet* set = worn_.find(wearerId)) set->put(slot, nullptr);
    updataPanelData();
}

void GemModelLocator::setSecBagCapacity(Long wearerId, int capacity) {
    if (WornSet* set = worn_.find(wearerId)) set->capacity = capacity;
}

void GemModelLocator::clear() {
    bag_ = {};
    worn_ = {};
}
