#pragma once

#include "platform/display/Sprite.h"

/// The view of a dice game, as its screens see it: it greets as the screen shows, rolls at a shake and is put away as
/// the screen closes.
class DiceTable : public Sprite {
public:
    virtual void greet() = 0;
    /// The roll action: a tap on the roll button or a shake.
    virtual void roll() = 0;
    /// As its screen closes.
    virtual void reset() = 0;
};
