#pragma once

#include "shell/touch/TouchContracts.h"
#include "view/contracts/IPrizeButton.h"

class Effect;

/// The HUD's gift while rewards of the Super Event wait; a tap asks for them. Its glow loops while the HUD shows it,
/// once its strip has come.
class RechargeActivityPresentBase : public IPrizeButton, public IComponentTouch {
public:
    struct Look {
        const char *picture, *effect;
        Point effectPlace;
        int captionSize;
        bool centred;          // the caption across the picture's foot, or from its left
        bool eventTerminator;  // a touch on it starts no swipe of the bar that holds it
    };

    void show() override;
    void hide() override;
    bool glowing() const { return glowing_; }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;
    bool isEventTerminator() const override { return look_.eventTerminator; }

protected:
    explicit RechargeActivityPresentBase(const Look& look) : look_(look) {}
    explicit RechargeActivityPresentBase(Look&&) = delete;

private:
    void build() override;
    void arrived();

    const Look& look_;
    Ref<Effect> effect_;
    bool waiting_ = false, glowing_ = false;
};

class RechargeActivityPresent final : public RechargeActivityPresentBase {
public:
    RechargeActivityPresent();
};

class WebRechargeActivityPresent final : public RechargeActivityPresentBase {
public:
    WebRechargeActivityPresent();
};
