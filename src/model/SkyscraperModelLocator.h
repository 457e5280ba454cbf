#pragma once

#include "model/IModel.h"

/// The tower.
class SkyscraperModelLocator final : public Model<SkyscraperModelLocator> {
public:
    /// Whether a floor was just passed. Reading clears it, so that one notice plays the effect once.
    bool passFloor() { return std::exchange(passFloor_, false); }
    void setPassFloor(bool passed) { passFloor_ = passed; }

private:
    bool passFloor_ = false;
};
