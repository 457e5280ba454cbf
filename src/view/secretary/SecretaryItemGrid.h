#pragma once

#include "view/common/items/ItemGrid.h"

/// A place for a piece of equipment, which reports drops to its screen.
class EquipGridBase : public ItemGrid, public ITips {
public:
    /// Hears the bag and cell that a piece came from, then those of this place.
    using OnDrop = Callback<void(int fromBag, int fromIndex, int toBag, int toIndex)>;

    void touchUp(Event& event) override;
    void showTips(Event& event) override;

    std::string tipsMsg;

protected:
    EquipGridBase(ItemGridType type, OnDrop onDrop) : ItemGrid(type), onDrop_(std::move(onDrop)) {}
    virtual void releasedWithoutDrag() {}

    OnDrop onDrop_;
};

/// A slot, or a cell of the bag strip.
class SecretaryItemGrid final : public EquipGridBase {
public:
    explicit SecretaryItemGrid(OnDrop onDrop)
        : EquipGridBase(ItemGridType::SECRETARY_INFO_FACE_BAG, std::move(onDrop)) {}

    /// Gives it the picture and the name of an `EquipSlot`.
    void showAsSlot(int slot);
};

class WebSecretaryItemGrid final : public EquipGridBase {
public:
    /// A plain tap is reported as a drop from this slot to this bag and cell.
    static constexpr int nowhere = -1;

    WebSecretaryItemGrid(int slot, OnDrop onDrop);

private:
    void build() override;
    void releasedWithoutDrag() override { onDrop_(bagId, index, nowhere, nowhere); }

    const int slot_;
};
