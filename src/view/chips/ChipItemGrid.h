#pragma once

#include "view/common/items/ItemGrid.h"

/// A place for one chip: its background and, while locked, its lock. A tap that lands on the place itself, not on a
/// chip, goes to the callback.
class ChipItemGridBase : public ItemGrid {
public:
    struct Look {
        bool tapsOnlyWhileLocked;  // else every tap calls back, and the owner checks the lock
    };

    ChipItemGridBase(ItemGridType type, Look&&) = delete;
    ChipItemGridBase(ItemGridType type, const Look& look) : ItemGrid(type), look_(look) {}

    void tapItem(Event& event) override;

    Callback<void(int gridIndex)> callBackFunction;
    int gridIndex = 0;

private:
    const Look& look_;
};

class ChipItemGrid final : public ChipItemGridBase {
public:
    explicit ChipItemGrid(ItemGridType type);
};

class WebChipItemGrid final : public ChipItemGridBase {
public:
    explicit WebChipItemGrid(ItemGridType type);
};

/// The list's maker of a chip place of kind `Slot`.
template <class Slot>
Ref<ChipItemGridBase> newChipSlot() {
    return make<Slot>(ItemGridType::WEB_SECRETARY_ITEM);
}
