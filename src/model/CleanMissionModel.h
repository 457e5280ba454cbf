#pragma once

#include "model/IModel.h"

/// Repeated battles and sweeps: only whether this game scene has shown a run's progress yet.
class CleanMissionModel final : public Model<CleanMissionModel> {
public:
    /// After entering the game world and after each set-up, the first progress of a run brings the player home.
    void clear() override { progressShown = false; }

    bool progressShown = false;
};
