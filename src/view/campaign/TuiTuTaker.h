#pragma once

#include "model/TuiTuModelLocator.h"

/// What the campaign's map takes once it has led the player: only the map takes the route.
class TuiTuModelLocator::Taker {
public:
    void takeRoute() { instance()->takeRoute(); }

private:
    friend class MissionMapFaceBase;
    Taker() = default;
};
