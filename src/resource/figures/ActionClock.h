#pragma once

#include <optional>

#include "platform/Callback.h"
#include "resource/tables/RoleData.h"

/// Tells a figure which frame of its action is due, by `GameConfig::stamp`.
class ActionClock {
public:
    /// The record must outlive the clock, as those of the tables do. Null is ignored.
    void configure(const RoleData* role);
    int modelId() const { return role_ ? role_->modelId : 0; }
    int action() const { return action_; }

    /// Standing and running loop. Any other action plays so many times (0 is once), and then `finish` follows.
    void play(int action, Callback<> onEnd = {}, int times = 0);
    /// Starts the current pass again.
    void rewind();
    /// Calls the end callback, once, and stands.
    void finish();
    /// The frame to draw, when it is not the one that is drawn.
    std::optional<int> step();

private:
    void endPass();

    const RoleData* role_ = nullptr;
    int action_ = ActionType::STAND;
    int passesLeft_ = -1;  // after this one; negative for ever
    double passStart_ = 0;
    Callback<> onEnd_;
    std::optional<int> drawn_;
};
