#pragma once

#include "net/message/data/TowerData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class ButtonWithTips;
class GameImage;
class TextField;

/// One offer of the medal exchange: its icon, name and price, and the button that buys it, greyed with the server's
/// reason while it cannot be bought. Touched outside its button, it tells what the gold star gives and needs.
class MedalListItem final : public Sprite, public ITips {
public:
    struct Look {
        const char *tile, *buttonSkin;
        Size size;
        Rect icon, name, price;
        Point button;
        int nameSize, priceSize, buttonSize;
        int exchangeText;     // "Exchange"
        int requirementText;  // "Req.: Equip:", which on the tablet opens the colour of the equipment
        bool closesColour;    // the requirement text has opened a colour that the tip closes
        int (*dashes)();      // of the line between the effect and the requirement
    };

    MedalListItem(Look&&) = delete;
    explicit MedalListItem(const Look& look) : look_(look) {}

    void setData(const GoldStarShopInfoData& offer);
    const GoldStarShopInfoData& data() const { return offer_; }
    void showTips(Event& event) override;

    Ref<ButtonWithTips> button;

private:
    void build() override;
    void exchange();

    const Look& look_;
    GoldStarShopInfoData offer_;
    Ref<GameImage> icon_;
    Ref<TextField> name_, price_;
};
