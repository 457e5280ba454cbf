#pragma once

#include "net/message/data/CommonItem.h"
#include "net/message/data/MysteryShopData.h"
#include "platform/display/Sprite.h"

class Bitmap;
class Button;
class TextField;
class TouchPicture;
struct Event;

/// One goods of the mystery shop: its icon, whose press shows the item's tooltip, its name, its price and Buy, or the
/// mark of goods already bought. Both trees make it, each at its own size.
class MysteryGoodsRow final : public Sprite {
public:
    struct Look {
        Size size;
        const char* ground;
        Point icon;
        double iconSide;
        Rect name, price;
        Point buy, bought;
        int textSize;
        Color ink;
        const char* buySkin;
        Color boughtInk;
    };
    static const Look& look();

    /// `item` may be missing: the goods then show without a tooltip.
    void setData(const MysteryShopItemInfoData& goods, Ref<const CommonItem> item);
    Ref<Button> buyBtn;

private:
    void build() override;
    void buy();
    void showTip(Event& event);

    MysteryShopItemInfoData goods_;
    Ref<const CommonItem> item_;
    Ref<TouchPicture> icon_;
    Ref<TextField> name_, price_, bought_;
    Ref<Bitmap> money_;
};
