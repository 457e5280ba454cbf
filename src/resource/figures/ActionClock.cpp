/*
 * Derives the due frame from the time since the current pass began. A call to step first ends a
 * pass whose time is up, which rewinds it or goes over to standing.
 */
#include "resource/figures/ActionClock.h"

#include <utility>

#include "shell/GameConfig.h"

void ActionClock::configure(const RoleData* role) {
    if (role) role_ = role;
    drawn_.reset();
}

void ActionClock::play(int action, Callback<> onEnd, int times) {
    action_ = action;
    // Both 0 and 1 leave no further pass, 3 leaves two, and a negative count repeats for ever.
    passesLeft_ = times == 0 ? 0 : times - 1;
    onEnd_ = std::move(onEnd);
    drawn_.reset();
    rewind();
}

void ActionClock::rewind() { passStart_ = GameConfig::stamp; }

void ActionClock::finish() {
    std::exchange(onEnd_, {})();
    play(ActionType::STAND);
}

std::optional<int> ActionClock::step() {
    if (!role_) return {};
    if (GameConfig::stamp - passStart_ >= role_->frames(action_) * role_->frameTime(action_)) endPass();
    // With a frame time of 80, 240 after the start gives frame 3. The lower bound of 1 avoids a
    // division by zero.
    const int frame = toInt((GameConfig::stamp - passStart_) / std::max(role_->frameTime(action_), 1));
    if (drawn_ == frame) return {};
    return drawn_ = frame;
}

void ActionClock::endPass() {
    const bool loops = action_ == ActionType::STAND || action_ == ActionType::RUN || passesLeft_ < 0;
    if (!loops && passesLeft_-- == 0) return finish();
    rewind();
}
