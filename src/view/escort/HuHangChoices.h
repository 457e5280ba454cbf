#pragma once

#include "model/HuHangModelLocator.h"

/// What the escort's lane keeps in the escort's model as the player's speed-up plays and ends.
class HuHangModelLocator::Choices {
public:
    void chooseSpeedUp(SpeedUp state) { instance()->chooseSpeedUp(state); }

private:
    friend class HuHangFaceBase;
    Choices() = default;
};
