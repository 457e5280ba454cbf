#pragma once

#include "view/common/prizes/GlowingPresent.h"

/// The HUD's gift while rewards of the Super Event wait; a tap asks for them.
class RechargeActivityPresentBase : public GlowingPresent {
public:
    struct Look {
        const char *picture, *effect;
        Point effectPlace;
        int captionSize;
        bool centred;          // the caption across the picture's foot, or from its left
        bool eventTerminator;  // a touch on it starts no swipe of the bar that holds it
    };

    void tapItem(Event& event) override;
    bool isEventTerminator() const override { return look_.eventTerminator; }

protected:
    explicit RechargeActivityPresentBase(const Look& look) : look_(look) {}
    explicit RechargeActivityPresentBase(Look&&) = delete;  // the table is kept

private:
    void build() override;

    const Look& look_;
};

class RechargeActivityPresent final : public RechargeActivityPresentBase {
public:
    RechargeActivityPresent();
};

class WebRechargeActivityPresent final : public RechargeActivityPresentBase {
public:
    WebRechargeActivityPresent();
};
