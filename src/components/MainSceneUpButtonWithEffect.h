#pragma once

#include "components/ButtonWithEffect.h"

/// A function button of the HUD. All measure the same, and a swipe that starts on one moves the bar behind it.
class MainSceneUpButtonWithEffect : public ButtonWithEffect {
public:
    using ButtonWithEffect::ButtonWithEffect;

    double width() const override { return 96; }
    double height() const override { return 110; }
    bool isEventTerminator() const override { return false; }
};
