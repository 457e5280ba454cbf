#pragma once

#include <optional>

#include "model/IModel.h"
#include "net/message/s2c/CleanmissionGCMessage.h"

/// Repeated battles and sweeps: whether this game scene has shown a run's progress yet, and the blessing that waits
/// for the round that it names.
class CleanMissionModel final : public Model<CleanMissionModel> {
public:
    /// After entering the game world and after each set-up, the first progress of a run brings the player home.
    void clear() override {
        progressShown = false;
        blessing_.reset();
    }

    /// Replaces one that waits.
    void setBlessing(const gc::GC_BENIFIT& blessing) { blessing_ = blessing; }
    /// The blessing of the round, in per cent, which no longer waits then; 0 when none waits for it.
    int takeBlessing(int round) {
        if (!blessing_ || blessing_->id != round) return 0;
        return std::exchange(blessing_, std::nullopt)->result;
    }

    /// What the window's log takes as it writes a round, defined beside it
    /// (`view/continuousbattle/CleanMissionTaker.h`).
    class Taker;

    bool progressShown = false;

private:
    std::optional<gc::GC_BENIFIT> blessing_;  // waiting for the window's log, which takes it
};
