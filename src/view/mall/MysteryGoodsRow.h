#pragma once

#include <optional>

#include "net/message/data/CommonItem.h"
#include "net/message/data/MysteryShopData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class Button;
class GameImage;
class TextField;

/// One goods of the mystery shop: its icon, whose press shows the item's tooltip, its name, its price and Buy, or the
/// mark of goods already bought. Both trees make it, each at its own size.
class MysteryGoodsRow final : public Sprite, public IComponentTouch {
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
        std::optional<Color> boughtEdge;
    };
    static const Look& look();

    /// `item` may be missing: the goods then show without a tooltip.
    void setData(const MysteryShopItemInfoData& goods, Ref<const CommonItem> item);
    Ref<Button> buyBtn;

    void touchOnItem(Event& event) override;
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}

private:
    void build() override;
    void buy();

    MysteryShopItemInfoData goods_;
    Ref<const CommonItem> item_;
    Ref<GameImage> icon_;
    Ref<TextField> name_, price_, bought_;
    Ref<Bitmap> money_;
};
