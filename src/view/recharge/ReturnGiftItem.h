#pragma once

#include "net/message/data/RechargeData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class Button;
class PropTipsItem;
class TextField;

/// An amount of a currency with its icon; a currency without an icon shows its figure alone.
class CurrencyFigure final : public Sprite {
public:
    CurrencyFigure(int textSize) : textSize_(textSize) {}
    void setData(int moneyType, int amount);
    TextField* amount() const { return amount_; }

private:
    void build() override;

    int textSize_;
    Ref<Bitmap> icon_;
    Ref<TextField> amount_;
};

/// A tier of a recharge or consumption return: its amount, up to two item prizes and two currency prizes, and
/// "Pick", enabled while the server says that the tier can be collected.
class ReturnGiftItem final : public Sprite, public IComponentTouch {
public:
    static constexpr int LIST_NUM = 2;
    struct Look {
        Point amount, firstPrize, button;
        double prizeStep, currencyStep;
        bool stackCurrencies;  // two currencies stand one over the other, a single one level with the amount
        int textSize, tipsWidth;
        const char* buttonSkin;
        bool turnsItsPage;  // a swipe that starts on the row, its prizes and its button too, turns its page
    };
    static const Look& look();

    /// `pick` is given the tier's id.
    explicit ReturnGiftItem(Callback<void(int)> pick) : pick_(std::move(pick)) {}
    void setData(const ActivityChargeBondPrizeInfoList& tier);
    Button* button() const { return button_; }
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}
    bool isEventTerminator() const override { return !look().turnsItsPage; }
    CurrencyFigure* currency(int index) const { return currencies_.at(std::size_t(index)); }
    PropTipsItem* prize(int index) const { return prizes_.at(std::size_t(index)); }

private:
    void build() override;

    Callback<void(int)> pick_;
    int prizeId_ = 0;
    Ref<CurrencyFigure> amount_;
    std::array<Ref<PropTipsItem>, LIST_NUM> prizes_;
    std::array<Ref<CurrencyFigure>, LIST_NUM> currencies_;
    Ref<Button> button_;
};
