#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class GameImage;
class TextField;
struct CommonItem;

/// A cell of the item bag or of the chip bag: locked, empty, or an item with its tooltip, Use and Sell.
class BagItem final : public Sprite, public IComponentTouch, public ITips {
public:
    /// A tap on the cell while it holds an item rings it, and then calls `onPicked`.
    BagItem(int bagId, int slot, Callback<void(BagItem*)> onPicked);
    ~BagItem() override;

    void setData(const CommonItem* item, bool open);
    const CommonItem* data() const { return item_; }
    int slot() const { return slot_; }
    bool isOpen() const { return open_; }
    /// The `WeapopPropType` that the cell acts on, or 0: the chip bag acts on nothing but chips.
    int kind() const;

    void clickUse();
    void clickSell();

    void showTips(Event& event) override;
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;

private:
    void build() override;
    bool inChipBag() const;
    bool showsCount() const;

    const int bagId_, slot_;
    Callback<void(BagItem*)> onPicked_;
    Ref<const CommonItem> item_;
    bool open_ = false;
    Ref<Bitmap> lock_;
    Ref<GameImage> icon_;
    Ref<TextField> count_;
};

/// Opens the chip screen; while chips are still locked it shows that text instead.
void openChipScreen(int lockedTextId = 20073);  // Chip will unlock after you pass more stages!
