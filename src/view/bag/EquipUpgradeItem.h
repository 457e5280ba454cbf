#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class GameImage;
struct CommonItem;

/// A cell of the strip of equipment on the enhancement page.
class EquipUpgradeItem final : public Sprite, public IComponentTouch {
public:
    /// Hears of taps while the cell holds equipment.
    explicit EquipUpgradeItem(Callback<void(EquipUpgradeItem*)> onTap);
    ~EquipUpgradeItem() override;

    void setData(const CommonItem* equipment);
    const CommonItem* data() const { return equipment_; }
    bool showsTopLevel() const;

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;

    int bagIndex = 0;  // the cell of the bag, or the slot of the wearer

private:
    void build() override;

    Callback<void(EquipUpgradeItem*)> onTap_;
    Ref<const CommonItem> equipment_;
    Ref<GameImage> icon_;
    Ref<Bitmap> badge_;
};
