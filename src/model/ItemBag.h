#pragma once

#include <array>
#include <map>
#include <optional>

#include "net/message/data/CommonItem.h"
#include "platform/Held.h"

using ItemList = std::vector<Ref<CommonItem>>;
/// Items as a model hands them to its readers.
using ConstItemList = std::vector<Ref<const CommonItem>>;

/// A bag of numbered cells: of items, chips, gems or business souls.
class ItemBag {
public:
    struct FilledCell {
        std::string uuid;  // of the item that first filled it
        int bagId = 0, index = 0;
    };

    ItemBag() = default;
    ItemBag(Long wearerId, int bagId, int capacity, const ItemList& items);

    /// 0 and none until the server has sent the bag.
    int bagId() const { return bagId_; }
    std::optional<Long> wearerId() const { return wearerId_; }
    /// The number of open cells.
    int capacity() const { return capacity_.value_or(0); }
    void setCapacity(int capacity) { capacity_ = capacity; }
    /// A bag whose capacity is not known yet is not full.
    bool isFull() const { return capacity_ && size() >= *capacity_; }

    /// Empty for an empty cell.
    Ref<const CommonItem> at(int index) const;
    Ref<CommonItem> at(int index);
    const std::map<int, Held<CommonItem>>& cells() const { return cells_; }
    /// In the order of filling.
    const std::vector<FilledCell>& filled() const { return filled_; }
    int size() const { return int(filled_.size()); }

    /// Into the cell that the item's `index` names.
    void put(CommonItem* item);
    void remove(int bagId, int index);

private:
    int bagId_ = 0;
    std::optional<Long> wearerId_;
    std::optional<int> capacity_;
    std::map<int, Held<CommonItem>> cells_;
    std::vector<FilledCell> filled_;
};

/// What one secretary wears of one kind: equipment, business souls or gems.
struct WornSet {
    static constexpr int slotCount = 6;
    static constexpr bool isSlot(int slot) { return slot >= 0 && slot < slotCount; }

    WornSet() = default;
    /// Each item goes to the slot that its `index` names; of two for one slot the later stays.
    WornSet(int capacity, const ItemList& items);

    /// Empty for an empty slot and for a number that is no slot.
    Ref<const CommonItem> at(int slot) const { return isSlot(slot) ? Ref<const CommonItem>(slots[slot]) : nullptr; }
    Ref<CommonItem> at(int slot) { return isSlot(slot) ? Ref<CommonItem>(slots[slot]) : nullptr; }
    /// Null empties the slot. Does nothing for a number that is no slot.
    void put(int slot, CommonItem* item) {
        if (isSlot(slot)) slots[slot] = item;
    }

    int capacity = 0;  // open slots
    std::array<Held<CommonItem>, slotCount> slots;
};

/// The worn sets of one kind, by secretary.
struct WornSets {
    /// Null for a secretary without a set.
    const WornSet* find(Long secretaryId) const;
    WornSet* find(Long secretaryId);
    Ref<const CommonItem> at(Long secretaryId, int slot) const;
    Ref<CommonItem> at(Long secretaryId, int slot);
    int capacityOf(Long secretaryId) const;

    int bagId = 0;
    std::map<Long, WornSet> sets;
};
