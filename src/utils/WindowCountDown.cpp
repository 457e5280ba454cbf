/*
 * Derives the seconds left from one stored end moment and keeps at most one timeout pending, set
 * for the next drop of the count. Each tick schedules the one after it until 0, which clears the
 * end moment and calls the end callback. Leaving the stage drops only the timeout; coming back
 * schedules it again or ticks at once.
 */
#include "utils/WindowCountDown.h"

#include <algorithm>
#include <utility>

#include "platform/display/Event.h"
#include "platform/display/Node.h"

namespace {

constexpr std::int64_t second = 1000;  // milliseconds

}  // namespace

WindowCountDown::WindowCountDown(Node& owner, Callback<void(int)> onTick, Callback<> onEnd)
    : owner_(&owner), onTick_(std::move(onTick)), onEnd_(std::move(onEnd)) {}

void WindowCountDown::build() {
    const Ref<Node> owner = owner_.lock();
    if (!owner) return;
    owner->on(EventType::AddedToStage).connect(this, [this](Event&) { resume(); });
    owner->on(EventType::RemovedFromStage).connect(this, [this](Event&) { pause(); });
}

bool WindowCountDown::ownerShown() const {
    const Ref<Node> owner = owner_.lock();
    return owner && owner->onStage();
}

void WindowCountDown::start(int seconds) {
    stop();
    if (seconds <= 0) return;
    end_ = Clock::now() + std::int64_t(seconds) * second;
    told_ = seconds;
    if (ownerShown()) scheduleTick();
}

void WindowCountDown::stop() {
    pause();
    end_ = 0;
}

void WindowCountDown::pause() { Clock::clearTimeout(std::exchange(pending_, 0)); }

void WindowCountDown::resume() {
    if (!counting() || ticking()) return;
    // No second has passed unseen, so only the timeout is missing.
    if (secondsLeft() == told_) return scheduleTick();
    tick();
}

/// Rounded up, so that a count shows its whole seconds until each has passed.
int WindowCountDown::secondsLeft() const {
    const std::int64_t remaining = std::max<std::int64_t>(0, end_ - Clock::now());
    return int((remaining + second - 1) / second);
}

/// The next tick comes when the seconds left go down by one.
void WindowCountDown::scheduleTick() {
    // With 2400 ms to go the count is 3, so the tick is due at the end less 2000 ms, 400 ms from
    // now.
    const std::int64_t due = end_ - std::int64_t(secondsLeft() - 1) * second;
    pending_ = Clock::setTimeout(double(std::max<std::int64_t>(1, due - Clock::now())), {this, &WindowCountDown::tick});
}

void WindowCountDown::tick() {
    pending_ = 0;
    const int left = told_ = secondsLeft();
    // Cleared before the callbacks, so that counting() is already false in them.
    if (left == 0) end_ = 0;
    onTick_(left);
    if (left == 0) return onEnd_();
    scheduleTick();
}
