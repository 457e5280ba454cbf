#pragma once

#include "components/Button.h"

/// A button across whose skin a streak of light can sweep.
class ButtonWithLightEffect : public Button {
public:
    /// The streak moves only upward or leftward; in the other two directions it stands still.
    enum class Direction { DOWN_TO_TOP, TOP_TO_DOWN, RIGHT_TO_LEFT, LEFT_TO_RIGHT };

    using Button::Button;

    /// Needs the skin: without one it does nothing.
    void startEffect();
    void stopEffect();

    // For the next start.
    std::string streakPicture = "first_btn_effect_ios";
    int speed = 15;  // pixels a step
    Direction direction = Direction::DOWN_TO_TOP;

private:
    void step();

    Ref<Sprite> layer_;
    Ref<Bitmap> streak_;
};
