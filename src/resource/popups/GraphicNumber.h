#pragma once

#include <limits>

#include "platform/display/Sprite.h"

/// A signed number in picture digits, of which gains and losses each have their own set.
class GraphicNumber final : public Sprite {
public:
    int value() const { return value_; }
    void setValue(int value);

private:
    int value_ = std::numeric_limits<int>::min();
};
