#pragma once

#include <optional>

#include "model/IModel.h"
#include "net/message/s2c/SkyscraperGCMessage.h"
#include "platform/Signal.h"

/// The tower.
class SkyscraperModelLocator final : public Model<SkyscraperModelLocator> {
public:
    /// Whether a floor was just passed. Taking it clears it, so that one notice plays the effect once.
    bool takePassFloor() { return std::exchange(passFloor_, false); }
    void setPassFloor(bool passed) { passFloor_ = passed; }

    /// What the tower's face takes as it shows the notice, defined beside it (`view/tower/SkyscraperTaker.h`).
    class Taker;

    /// The last state of the tower that the server sent; none before the first.
    const std::optional<gc::GC_SKYSCRAPER_PANNEL>& state() const { return state_; }
    void setState(const gc::GC_SKYSCRAPER_PANNEL& state) {
        state_ = state;
        stateChanged.emit();
    }
    Signal<> stateChanged;

private:
    bool passFloor_ = false;  // taken by the tower's face
    std::optional<gc::GC_SKYSCRAPER_PANNEL> state_;
};
