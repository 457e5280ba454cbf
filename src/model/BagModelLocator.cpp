/*
 * Keeps the item bag, the equipment worn by each secretary and the chip bag, and tells screens
 * what changed. Where a change raises a signal, its store is updated first, so a listener reads
 * the new content. Changes to the item bag also go through checkFull, which reports only when the
 * bag turns full or stops being so. Several queries return cell or slot numbers, which the caller
 * then looks up in the matching store.
 */
#include "model/BagModelLocator.h"

#include <algorithm>

#include "shell/constants/ConstantType.h"
#include "shell/constants/ItemTypes.h"
#include "shell/events/BagEvents.h"
#include "utils/StringUtil.h"

namespace {

using namespace EquipSlot;
// Display order, independent of the slot numbers: watch (2) comes first and boots (5) last.
constexpr std::array slotsAsListed{watch, coat, necklace, belt, ring, boots};
constexpr std::array slotOfPosition{watch, coat, belt, boots, ring, necklace};  // positions count from 1

// A null item is of no kind, so the queries below pass over empty cells.
bool isKind(const CommonItem* item, int kind) {
    return item && StringUtil::getItemTypeByCatalog(item->itemCatalogue) == kind;
}

}  // namespace

void BagModelLocator::setBagDictionary(Long wearerId, int bagId, int capacity, const ItemList& items) {
    items_ = ItemBag(wearerId, bagId, capacity, items);
    // The capacity includes the base cells: 20 gives 5 opened cells, and a capacity below 15 gives
    // a negative number.
    GridsOpenNumber = capacity - baseCells;
    checkFull();
    bagReplaced.emit();
}

void BagModelLocator::setOneItem(CommonItem* item) {
    if (!item) return;
    items_.put(item);
    // Runs before the signal, so that isBagFull is already current for whoever hears itemSet.
    checkFull();
    itemSet.emit(item->index);
}

void BagModelLocator::delOneItem(int bagId, int index) {
    items_.remove(bagId, index);
    checkFull();
    itemRemoved.emit(index);
}

void BagModelLocator::changeBagCapacity(int bagId, int capacity) {
    if (bagId == ConstantType::BAGID_1) {
        items_.setCapacity(capacity);
        GridsOpenNumber = capacity - baseCells;
        // Goes out before checkFull, so during this signal isBagFull still has its earlier value;
        // BAGFULLFLAG follows if it changes.
        capacityChanged.emit(bagId);
        checkFull();
    } else if (bagId == ConstantType::BAGID_7) {
        chips_.setCapacity(capacity);
        capacityChanged.emit(bagId);
    }
}

void BagModelLocator::checkFull() {
    if (isBagFull == items_.isFull()) return;
    // Updated before the dispatch, which carries no value, so listeners must read the flag here.
    isBagFull = items_.isFull();
    NResponder::dispatch(ApplicationCMD::BAGFULLFLAG);
}

std::optional<Long> BagModelLocator::getWearerId(int bagId) const {
    return bagId == ConstantType::BAGID_1 ? items_.wearerId() : std::nullopt;
}

ConstItemList BagModelLocator::getEquipInfoList() const {
    ConstItemList equipment;
    for (const auto& [index, item] : items_.cells()) {
        if (isKind(item, WeapopPropType::EQUIP)) equipment.push_back(item);
    }
    return equipment;
}

std::vector<int> BagModelLocator::getBagItemIndexArr() const {
    std::vector<int> cells;
    for (const auto& cell : items_.filled()) {
        if (isKind(items_.at(cell.index), WeapopPropType::EQUIP)) cells.push_back(cell.index);
    }
    return cells;
}

void BagModelLocator::setSecretaryWearDictionary(Long secretaryId, int bagId, int capacity, const ItemList& items) {
    worn_.bagId = bagId;
    // Replaces whatever the secretary wore. The items are passed in reverse, so that the first of
    // two for one slot comes last and is the one that stays.
    WornSet& set = worn_.sets[secretaryId] = WornSet(capacity, {items.rbegin(), items.rend()});
    // Marks only the items that ended up in a slot.
    for (auto& item : set.slots) {
        if (item) item->wearerId = secretaryId;
    }
}

void BagModelLocator::setSecretaryOneWear(Long secretaryId, int /*bagId*/, CommonItem* item) {
    if (!item) return;
    if (WornSet::isSlot(item->index)) item->wearerId = secretaryId;
    // Creates a set for a secretary not yet known, whereas delSecretaryEquip creates none.
    worn_.sets[secretaryId].put(item->index, item);
    wearChanged.emit(item->index);
}

void BagModelLocator::delSecretaryEquip(Long secretaryId, int slot) {
    if (WornSet* set = worn_.find(secretaryId)) set->put(slot, nullptr);
    // Emitted even when the secretary is unknown or the slot was already empty.
    wearChanged.emit(slot);
}

void BagModelLocator::takeOffSecretaryEquip(Long secretaryId, int slot, int toBagId, int toIndex) {
    const auto item = worn_.at(secretaryId, slot);
    if (!item) return;
    // The item's own fields must name the new cell before setOneItem, which reports the cell from
    // item->index.
    item->bagId = s16(toBagId);
    item->index = s16(toIndex);
    setOneItem(item);
    // Uses the slot parameter, as item->index now holds the bag cell. Since this comes second, the
    // piece is in the bag and still worn while itemSet is emitted.
    delSecretaryEquip(secretaryId, slot);
}

std::vector<int> BagModelLocator::getSecretaryEquipIndexArr(Long secretaryId) const {
    std::vector<int> filled;
    for (const int slot : slotsAsListed) {
        if (worn_.at(secretaryId, slot)) filled.push_back(slot);
    }
    return filled;
}

int BagModelLocator::getIndexByPos(int position) {
    // Position 3 reads entry 2, the belt; 0 falls outside the range and gives the necklace. The
    // check keeps the index inside the table, so slotCount must not exceed its six entries.
    return position >= 1 && position <= WornSet::slotCount ? slotOfPosition[position - 1] : necklace;
}

// Emits nothing, unlike the overload below, which builds the bag and then raises chipBagReplaced.
void BagModelLocator::setChipBagDictionary(ItemBag chips) { chips_ = std::move(chips); }

void BagModelLocator::setChipBagDictionary(Long wearerId, int bagId, int capacity, const ItemList& chips) {
    setChipBagDictionary(ItemBag(wearerId, bagId, capacity, chips));
    chipBagReplaced.emit();
}

void BagModelLocator::updateOneChipItem(CommonItem* chip) {
    if (!chip) return;
    chips_.put(chip);
    chipChanged.emit(chip->index);
}

void BagModelLocator::delOneChipItem(int bagId, int index) {
    chips_.remove(bagId, index);
    // The same signal as for an update, so a listener must look into the cell to learn whether a
    // chip is there.
    chipChanged.emit(index);
}

std::vector<int> BagModelLocator::getChipIndexByLevel(int level, int page, int pageSize) const {
    std::vector<int> cells;
    for (const auto& [index, chip] : chips_.cells()) {
        if (isKind(chip, WeapopPropType::CHIP) && (level == allLevels || chip->level == level)) cells.push_back(index);
    }
    // Tested before the check for negative values, because allPages is itself -1.
    if (page == allPages) return cells;
    if (page < 0 || pageSize < 0) return {};
    // Clamped to the number of matches: with 23 cells and pages of 10, page 2 runs from 20 to 23
    // and holds three, while page 3 starts and ends at 23 and is empty. The product is taken in 64
    // bits, as is page + 1 below, so a huge page number cannot overflow.
    const auto startOf = [&](s64 number) { return cells.begin() + std::min<s64>(number * pageSize, cells.size()); };
    return {startOf(page), startOf(s64(page) + 1)};
}

// Raises no signal and does not run checkFull, so screens are not told that the bag was emptied.
void BagModelLocator::clear() {
    items_ = {};
    worn_ = {};
    GridsOpenNumber = 0;
}
