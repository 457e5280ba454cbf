#pragma once

#include "net/message/data/RechargeData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Button;
class PropTipsItem;
class TextField;

/// A prize of the score exchange: its picture, its description, and "Pick", enabled while the player has its price.
class ScoreExchangeGiftItem final : public Sprite, public IComponentTouch {
public:
    struct Look {
        Point prize, button;
        Rect description;
        int textSize;
        const char* buttonSkin;
        bool turnsItsPage;  // a swipe that starts on the row, its prizes and its button too, turns its page
    };
    static const Look& look();

    explicit ScoreExchangeGiftItem(Callback<void(int)> pick) : pick_(std::move(pick)) {}
    /// Tests the price against the points of this moment.
    void setData(const ActivityChargeBondPrizeScoreInfoList& prize, int score);
    Button* button() const { return button_; }
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}
    bool isEventTerminator() const override { return !look().turnsItsPage; }

private:
    void build() override;

    Callback<void(int)> pick_;
    int prizeId_ = 0;
    Ref<PropTipsItem> prize_;
    Ref<TextField> description_;
    Ref<Button> button_;
};
