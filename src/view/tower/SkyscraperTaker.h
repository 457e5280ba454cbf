#pragma once

#include "model/SkyscraperModelLocator.h"

/// What the tower's face takes as it shows the notice of a floor passed.
class SkyscraperModelLocator::Taker {
public:
    bool takePassFloor() { return instance()->takePassFloor(); }

private:
    friend class SkyscraperFaceBase;
    Taker() = default;
};
