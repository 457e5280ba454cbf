#pragma once

#include "model/ActivityModelLocator.h"

/// What the camp war's screens keep in the activities' model of the player's choice: they switch its automatic battle
/// off.
class ActivityModelLocator::CampWarChoice {
public:
    void stopAutoBattle() { instance()->chooseAutoBattle(false); }

private:
    friend class CampBattleView;
    CampWarChoice() = default;
};
