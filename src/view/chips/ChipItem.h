#pragma once

#include "view/common/items/Item.h"

class TextField;

/// A chip: its icon, its count, its tooltip while pressed, and a ring once tapped. The tabs make their cells once and
/// refill them; a cell never talks to the server, and only its tab takes a ring off.
class ChipItemBase : public Item, public ITips {
public:
    struct Look {
        Rect label;  // of the count
        int labelSize;
        bool unitPriceWithoutLabel;  // the tooltip of a cell without a count names the price of one
        bool clearTakesRing;
    };

    ChipItemBase(int gridIndex, Look&&) = delete;
    ChipItemBase(int gridIndex, const Look& look) : gridIndex_(gridIndex), look_(look) {}

    /// Keeps the chip and shows its count; another record only gives the picture.
    void setData(const Object* record, ItemGridType kind) override;
    /// Empties the cell; the ids of the last chip stay, its bag id among them.
    void clearItem() override;
    void showTips(Event& event) override;
    /// Rings the cell when it may be selected, and tells the handler; the slot hears nothing.
    void tapItem(Event& event) override;

    void setShowLabel(bool shown);
    /// The chip shown, or null.
    const CommonItem* chip() const { return chip_; }
    int gridIndex() const { return gridIndex_; }
    /// For a cell that a list fills for another place.
    void setGridIndex(int index) { gridIndex_ = index; }

    bool canSelected = true;
    Callback<void(int gridIndex)> touchHandler;

private:
    int gridIndex_;
    const Look& look_;
    bool showLabel_ = true;
    Ref<const CommonItem> chip_;
    Ref<TextField> label_;
};

class ChipItem final : public ChipItemBase {
public:
    explicit ChipItem(int gridIndex);
};

class WebChipItem final : public ChipItemBase {
public:
    explicit WebChipItem(int gridIndex);
};

/// The list's maker of a cell of kind `Cell`.
template <class Cell>
Ref<ChipItemBase> newChipCell(int gridIndex) {
    return make<Cell>(gridIndex);
}
