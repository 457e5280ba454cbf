#pragma once

#include "components/ButtonWithTips.h"

class Effect;

/// A button over which a looping effect can call for attention.
class ButtonWithEffect : public Button {
public:
    static constexpr std::string_view CAMP_WAR = "campWar";

    using Button::Button;

    /// Plays as soon as the effect's sheet is there.
    void startEffect();
    void stopEffect();
    /// The skin's alone, so that layouts ignore the effect.
    double width() const override { return skin() ? skin()->width() : 0; }

    std::string effectFlag;  // `CAMP_WAR` chooses that event's own effect

private:
    void playWhenWanted();

    Ref<Effect> effect_;
    bool waiting_ = false;
};

class ButtonWithEffectWithTips : public WithTips<ButtonWithEffect> {
public:
    using WithTips::WithTips;
};
