/*
 * Extends the HUD button with a badge child, to which it hands counts and positions straight on.
 */
#pragma once

#include "components/ButtonWithPopNum.h"
#include "components/MainSceneUpButtonWithEffect.h"

/// A function button of the HUD with a count badge.
class MainSceneButtonWithNum : public MainSceneUpButtonWithEffect {
public:
    MainSceneButtonWithNum(std::string_view label, Click click, const ButtonOptions& options = {});

    void refreshNum(int count, bool capped = true) { buttonWithPopNum->handlePrizeNum(count, capped); }
    void resetPopPostion(int x, int y) { buttonWithPopNum->resetPosition(x, y); }

    // Empty until `build` makes the badge, so `refreshNum` and `resetPopPostion` need a built
    // button.
    Ref<ButtonWithPopNum> buttonWithPopNum;

protected:
    void build() override;
};
