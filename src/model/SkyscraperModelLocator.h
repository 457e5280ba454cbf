#pragma once

#include <optional>

#include "model/IModel.h"
#include "net/message/s2c/SkyscraperGCMessage.h"
#include "platform/Signal.h"

/// The tower.
class SkyscraperModelLocator final : public Model<SkyscraperModelLocator> {
public:
    /// Whether a floor was just passed. Reading clears it, so that one notice plays the effect once.
    bool passFloor() const { return std::exchange(passFloor_, false); }
    void setPassFloor(bool passed) { passFloor_ = passed; }

    /// The last state of the tower that the server sent; none before the first.
    const std::optional<gc::GC_SKYSCRAPER_PANNEL>& state() const { return state_; }
    void setState(const gc::GC_SKYSCRAPER_PANNEL& state) {
        state_ = state;
        stateChanged.emit();
    }
    Signal<> stateChanged;

private:
    mutable bool passFloor_ = false;  // taken by the tower's face
    std::optional<gc::GC_SKYSCRAPER_PANNEL> state_;
};
