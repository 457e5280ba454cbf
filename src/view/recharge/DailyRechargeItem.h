#pragma once

#include "net/message/data/RechargeData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Button;
class GameImage;
class TextField;

/// A reward of a rebate tier: its icon, and its amount when above 1. A press shows the server's tooltip.
class RebateReward final : public Sprite, public ITips {
public:
    struct Look {
        const char* slot;
        Size icon;
        int amountSize;
    };
    RebateReward(Look&&) = delete;
    explicit RebateReward(const Look& look) : look_(look) {}

    void setData(const RewardMateriaInfo& material);
    void showTips(Event& event) override;
    /// 10001 and above count in ten-thousands, "1W".
    static std::string amountText(int amount);

private:
    void build() override;

    const Look& look_;
    std::string tip_;
    Ref<GameImage> icon_;
    Ref<TextField> amount_;
};

/// A tier of the monthly rebate: the amount to recharge, up to four rewards, and its button or "Picked". A swipe that
/// starts on it, on its rewards and its button too, turns the phone's page.
class DailyRechargeItem final : public Sprite, public IComponentTouch {
public:
    static constexpr int ITEMS = 4;
    struct Look {
        const char *background, *diamond, *buttonSkin;
        Point diamondPlace;
        Rect amount;
        RebateReward::Look reward;
        Point firstReward;
        double rewardStep;
        Point button;
        Rect picked;
        int textSize;
        const char* buttonKey;  // the button's text, or by `buttonId`
        int buttonId;
        bool turnsItsPage;
    };
    static const Look& look();

    /// Null hides the row. The button is enabled while the month's total reaches the tier.
    void setData(const RewardInfo* tier, int monthTotal);
    Button* button() const { return button_; }
    TextField* picked() const { return picked_; }
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}
    bool isEventTerminator() const override { return !look().turnsItsPage; }

private:
    void build() override;

    int rewardId_ = 0;
    Ref<TextField> amount_, picked_;
    std::array<Ref<RebateReward>, ITEMS> rewards_;
    Ref<Button> button_;
};
