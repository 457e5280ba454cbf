#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "utils/CountDownTimer.h"

class Bitmap;
class TextField;

/// Chooses the icon and the tooltip of a `MoneyItem`. These are not the server's `ConstantType::MONEY_TYPE_...`.
enum class MoneyKind {
    Gold = 1,
    Diamond = 2,
    Practice = 5,
    HudGold = 6,
    Stamina = 7,
    Experience = 8,  // the same as Practice
    BigGold = 9,
    BigDiamond = 10,
    SoulPiece = 11,
    Prestige = 12,
    RawStone = 13,
};

struct MoneyLook {
    /// Where the amount stands, the icon being at the origin. With `iconAfter` the amount is at the origin, and the
    /// icon follows it at this height.
    Point offset;
    int size = 24;
    Color color = 0xFFFFFF;
    bool bold = false;
    bool tip = false;  // a press names the currency and gives `detailMoney`
    bool iconAfter = false;
};

/// An amount beside the icon of its currency.
///
///     gold_ = add(make<MoneyItem>(MoneyKind::Gold, MoneyLook{.offset = {40, 2}, .size = 20, .tip = true}), {15, 20});
///     gold_->setAmount(human->gold);
class MoneyItem : public Sprite, public ITips {
public:
    MoneyItem(MoneyKind kind, const MoneyLook& look);

    /// The icon of a `ConstantType::MONEY_TYPE_...`; an empty bitmap for any other number.
    static Ref<Bitmap> getMoneyIcon(int moneyType);

    /// Shows it in short form and keeps it exact for the tooltip.
    void setAmount(int amount);
    void setText(std::string_view text);
    void setHtmlText(std::string_view markup);
    /// The last amount, or the last plain text as a number: 0 when it was none.
    int currentMoney() const { return currentMoney_; }
    /// Blinks the amount green to mark a rise. It ends white.
    void shockMoneyField();

    void setTextYOffSet(double dy);
    void setLabelFilter(Color glow, double strength);
    /// Where the amount ends when the icon comes first.
    int getWidth() const;
    TextField* moneyText() const { return amount_; }
    Bitmap* bg() const { return icon_; }

    int detailMoney = 0;
    std::string tipsMsgInfo;  // unless empty, this is the tooltip

    void showTips(Event& event) override;

protected:
    void build() override;

private:
    void placeIcon();
    void paintFlash(int ticksLeft);

    MoneyKind kind_;
    MoneyLook look_;
    Ref<Bitmap> icon_;
    Ref<TextField> amount_;
    int currentMoney_ = 0;
    CountDownTimer flash_;
};
