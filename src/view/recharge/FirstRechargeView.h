#pragma once

#include "components/ButtonWithLightEffect.h"
#include "net/message/data/CommonItem.h"

class GameImage;
class TextField;
class TextRollComponents;

/// A prize of the first top-up: its icon, its name in yellow and its description; on the phone also when it expires.
class FirstRechargePrize final : public Sprite {
public:
    struct Look {
        const char* slot;
        Size icon;
        Rect name, description, expiry;
        int textSize;
        bool expires;
    };
    FirstRechargePrize(Look&&) = delete;
    explicit FirstRechargePrize(const Look& look) : look_(look) {}
    /// Null hides the row.
    void setData(const CommonItem* item);

private:
    void build() override;

    const Look& look_;
    Ref<GameImage> icon_;
    Ref<TextField> name_, description_, expiry_;
};

/// What the phone's face and the tablet's window of the first top-up show: the prizes, a secretary, the log of
/// recent lines and one button with a sweep of light, which collects the gift once the server has granted it.
class FirstRechargeView final : public Sprite {
public:
    static constexpr int ITEM_NUM = 4;
    struct Look {
        const char *background, *text1, *text2, *buttonSkin, *collectSkin, *streak;
        Point text1Place, text2Place, secretary, button;
        ButtonWithLightEffect::Direction sweep;
        FirstRechargePrize::Look prize;
        Point firstPrize;
        double prizeStep;
        Rect log;
        int logSize;
    };

    FirstRechargeView(Look&&, Callback<>) = delete;
    /// `collected` follows the tap that collects.
    FirstRechargeView(const Look& look, Callback<> collected) : look_(look), collected_(std::move(collected)) {}

    void setItemData(int state, const std::vector<Ref<CommonItem>>& items);
    void stopEffect() { button_->stopEffect(); }
    ButtonWithLightEffect* button() const { return button_; }
    TextRollComponents* log() const { return log_; }
    int state() const { return state_; }

private:
    void build() override;
    void tapped();

    const Look& look_;
    Callback<> collected_;
    int state_ = 0;
    Ref<ButtonWithLightEffect> button_;
    std::array<Ref<FirstRechargePrize>, ITEM_NUM> prizes_;
    Ref<TextRollComponents> log_;
};
