#pragma once

#include "net/message/data/RechargeData.h"
#include "platform/display/Sprite.h"

class Button;
class PropTipsItem;
class TextField;

/// A prize of the score exchange: its picture, its description, and "Pick", enabled while the player has its price.
class ScoreExchangeGiftItem final : public Sprite {
public:
    struct Look {
        Point prize, button;
        Rect description;
        int textSize;
        const char* buttonSkin;
    };
    static const Look& look();

    explicit ScoreExchangeGiftItem(Callback<void(int)> pick) : pick_(std::move(pick)) {}
    /// Tests the price against the points of this moment.
    void setData(const ActivityChargeBondPrizeScoreInfoList& prize, int score);
    Button* button() const { return button_; }

private:
    void build() override;

    Callback<void(int)> pick_;
    int prizeId_ = 0;
    Ref<PropTipsItem> prize_;
    Ref<TextField> description_;
    Ref<Button> button_;
};
