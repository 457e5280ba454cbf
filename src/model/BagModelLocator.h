#pragma once

#include "model/IModel.h"
#include "model/ItemBag.h"
#include "platform/Signal.h"

/// The slots of worn equipment.
namespace EquipSlot {
inline constexpr int necklace = 0, coat = 1, watch = 2, belt = 3, ring = 4, boots = 5;
}

/// The item bag, the equipment that the secretaries wear, and the chip bag. Raises `BAGFULLFLAG` when `isBagFull`
/// changes.
class BagModelLocator final : public Model<BagModelLocator> {
public:
    static constexpr int baseCells = 15;
    static constexpr int allLevels = 0, allPages = -1;

    const ItemBag& bagDictionary() const { return items_; }
    void setBagDictionary(Long wearerId, int bagId, int capacity, const ItemList& items);
    void setOneItem(CommonItem* item);
    void delOneItem(int bagId, int index);
    /// Of the item bag or the chip bag; any other bag is ignored.
    void changeBagCapacity(int bagId, int capacity);
    int getBagId() const { return items_.bagId(); }
    /// Known for the item bag only.
    std::optional<Long> getWearerId(int bagId) const;
    /// The equipment in the item bag, by cell.
    ConstItemList getEquipInfoList() const;
    /// The cells of that equipment, in the order of filling.
    std::vector<int> getBagItemIndexArr() const;

    /// Of two items for one slot the first stays. Emits nothing.
    void setSecretaryWearDictionary(Long secretaryId, int bagId, int capacity, const ItemList& items);
    void setSecretaryOneWear(Long secretaryId, int bagId, CommonItem* item);
    void delSecretaryEquip(Long secretaryId, int slot);
    /// The server's move of a worn piece into a cell of the item bag; nothing when the slot is empty.
    void takeOffSecretaryEquip(Long secretaryId, int slot, int toBagId, int toIndex);
    Ref<const CommonItem> getSecretaryEquip(Long secretaryId, int slot) const { return worn_.at(secretaryId, slot); }
    /// Null for a secretary of whom nothing is known.
    const WornSet* getSecretaryEquipArr(Long secretaryId) const { return worn_.find(secretaryId); }
    /// The filled slots, in the order in which lists show them.
    std::vector<int> getSecretaryEquipIndexArr(Long secretaryId) const;
    int getSecretaryBagId() const { return worn_.bagId; }
    /// The slot that an item's `position` fits; the necklace's for an unknown one.
    static int getIndexByPos(int position);

    const ItemBag& chipBagDictionary() const { return chips_; }
    void setChipBagDictionary(ItemBag chips);
    void setChipBagDictionary(Long wearerId, int bagId, int capacity, const ItemList& chips);
    int ChipBagGridsOpenNumber() const { return chips_.capacity(); }
    void setChipBagGridsOpenNumber(int capacity) { chips_.setCapacity(capacity); }
    void updateOneChipItem(CommonItem* chip);
    void delOneChipItem(int bagId, int index);
    /// The cells of the chips of a level, ascending. Pages count from 0.
    std::vector<int> getChipIndexByLevel(int level, int page = allPages, int pageSize = 10) const;

    /// Keeps the chips, `equipUpgradeInfo` and `isBagFull`.
    void clear() override;

    int GridsOpenNumber = 0;  // cells opened beyond `baseCells`
    bool isBagFull = false;
    std::optional<std::array<int, 4>> equipUpgradeInfo;  // of `GC_SHOW_EQUIP_ENHANCE_PANEL`, in wire order

    Signal<> bagReplaced, chipBagReplaced;
    /// These carry the cell. On a phone, a running tutorial step is to be sent `DATA_GOT` after `itemRemoved`.
    Signal<int> itemSet, itemRemoved, chipChanged;
    /// Carries the bag id: that of the item bag or the chip bag.
    Signal<int> capacityChanged;
    /// Carries the slot, of whichever secretary.
    Signal<int> wearChanged;

private:
    void checkFull();

    ItemBag items_, chips_;
    WornSets worn_;
};
