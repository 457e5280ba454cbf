/*
 * Stores bag items by cell number, beside a list that remembers the order in which cells were
 * filled and supplies the bag's size. `put` and `remove` have to change both together. Worn sets
 * are simpler: six fixed slots per secretary, looked up by id.
 */
#include "model/ItemBag.h"

#include <algorithm>

#include "model/Lookup.h"

ItemBag::ItemBag(Long wearerId, int bagId, int capacity, const ItemList& items)
    : bagId_(bagId), wearerId_(wearerId), capacity_(capacity) {
    for (const auto& item : items) put(item);
}

Ref<const CommonItem> ItemBag::at(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : Ref<const CommonItem>(found->second);
}

Ref<CommonItem> ItemBag::at(int index) {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : Ref<CommonItem>(found->second);
}

void ItemBag::put(CommonItem* item) {
    if (!item) return;
    // Only a newly filled cell joins the list; replacing an item keeps the old entry and its
    // place, so the size does not grow.
    if (cells_.insert_or_assign(item->index, item).second) filled_.push_back({item->uuid, item->bagId, item->index});
}

// The cell is emptied by index alone, but the list entry must match the bag id too, so pass the id
// that the item had when it filled the cell.
void ItemBag::remove(int bagId, int index) {
    cells_.erase(index);
    const auto found = std::find_if(filled_.begin(), filled_.end(),
                                    [&](const FilledCell& cell) { return cell.bagId == bagId && cell.index == index; });
    if (found != filled_.end()) filled_.erase(found);
}

WornSet::WornSet(int capacity, const ItemList& items) : capacity(capacity) {
    // Items whose `index` lies outside 0 to 5 are dropped by `put`.
    for (const auto& item : items) put(item->index, item);
}

const WornSet* WornSets::find(Long secretaryId) const { return pointerAt(sets, secretaryId); }

WornSet* WornSets::find(Long secretaryId) { return pointerAt(sets, secretaryId); }

Ref<const CommonItem> WornSets::at(Long secretaryId, int slot) const {
    const WornSet* set = find(secretaryId);
    return set ? set->at(slot) : nullptr;
}

Ref<CommonItem> WornSets::at(Long secretaryId, int slot) {
    WornSet* set = find(secretaryId);
    return set ? set->at(slot) : nullptr;
}

int WornSets::capacityOf(Long secretaryId) const {
    const WornSet* set = find(secretaryId);
    return set ? set->capacity : 0;
}
