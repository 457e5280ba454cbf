#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Button;
class Item;
class MingGeItemGridBase;
class TextField;
struct CommonItem;
struct ShopInfoDataHunt;

/// A row of the soul exchange: the soul, its description, the company level it needs, its price in fragments and
/// the button that buys one.
class ShangHunItem final : public Sprite, public IComponentTouch {
public:
    struct Look {
        bool withIcon;  // the soul's icon in a cell, with its level and name; else its name in brackets
        Rect name, desc, level, cost;
        Point costIcon, exchange;
        const char *costPicture, *exchangeSkin;
        int textSize;
        bool captionsLevel;  // "Company Lv:" before the level
        bool turnsItsPage;   // a swipe that starts on the row, its soul and its button too, turns the page
    };

    explicit ShangHunItem(const Look& look) : look_(look) {}
    ShangHunItem(Look&&) = delete;

    void setData(const ShopInfoDataHunt& offer, const CommonItem& soul);
    /// Forgets its offer.
    void clear() { offerId_ = 0; }
    int offerId() const { return offerId_; }
    Button* exchange() const { return exchange_; }
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}
    bool isEventTerminator() const override { return !look_.turnsItsPage; }

    Callback<void(int offerId)> bought;

private:
    void build() override;

    const Look& look_;
    int offerId_ = 0;
    Ref<MingGeItemGridBase> cell_;
    Ref<Item> icon_;
    Ref<TextField> name_, desc_, level_, cost_;
    Ref<Button> exchange_;
};
