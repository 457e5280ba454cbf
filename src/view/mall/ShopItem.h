#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class GameImage;
struct CommonItem;

/// A cell of the store's grid: the goods' icon, or the empty picture. A press names the goods in its rarity's colour;
/// an empty cell takes neither taps nor presses. A swipe that starts on a cell turns the page that it lies on. Both
/// trees make it.
class ShopItem final : public Sprite, public IComponentTouch {
public:
    static constexpr double side = 80;

    explicit ShopItem(Callback<void(int)> chosen) : chosen_(std::move(chosen)) {}
    /// The place on the page that a tap chooses, and its goods; empty without goods.
    void setData(int position, const CommonItem* item);
    bool hasGoods() const { return hasGoods_; }
    int position() const { return position_; }

    void touchOnItem(Event& event) override;
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;
    bool isEventTerminator() const override { return false; }

private:
    void build() override;

    int position_ = 0;
    const Callback<void(int)> chosen_;
    Ref<GameImage> icon_;
    std::string name_;
    int rarity_ = 1;
    bool hasGoods_ = false;
};

/// A page of the store's goods: clear, and taking swipes over all of its size.
class ShopItemPage final : public Sprite {
public:
    explicit ShopItemPage(Size size) : size_(size) {}

private:
    void build() override;

    const Size size_;
};
