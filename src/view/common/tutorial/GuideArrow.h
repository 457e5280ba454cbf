#pragma once

#include "platform/display/Sprite.h"

class Effect;

/// The tablet's bobbing arrow. As its sheet is laid out, the tip is 235 to the left of the origin and about 60 above.
class GuideArrow final : public Sprite {
public:
    GuideArrow();

    /// Loops from the moment that its sheet is there.
    void play();
    void stop();

private:
    void start();

    Ref<Effect> effect_;
    bool wanted_ = false;
};
