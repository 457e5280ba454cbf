#pragma once

#include <cstdint>

#include "platform/Clock.h"
#include "platform/Ref.h"

class Node;

/// The seconds that a window counts down, a tick a second to 0, while its owner is on the stage. The count follows the
/// clock, not the ticks: an owner that leaves the stage (a window that closes, a page that another takes the place of)
/// holds its ticks back, and back on the stage it shows the count where the time has brought it, at once if a tick fell
/// meanwhile and then on the same second as before, so that no timer runs for a window nobody sees. The owner makes it
/// in its build hook and never pauses or resumes it itself:
///
///     countDown_ = make<WindowCountDown>(*this, Callback<void(int)>{this, &Window::tick}, Callback<>{this,
///     &Window::end});
class WindowCountDown final : public Object {
public:
    /// `onTick` is given the seconds left, 0 at the end, and `onEnd` follows that last tick.
    WindowCountDown(Node& owner, Callback<void(int)> onTick, Callback<> onEnd);
    WindowCountDown(const WindowCountDown&) = delete;
    ~WindowCountDown() override { Clock::clearTimeout(pending_); }

    /// Counts `seconds` down from now; 0 or less only stops it.
    void start(int seconds);
    /// Forgets the count.
    void stop();

    bool counting() const { return end_ != 0; }
    bool ticking() const { return pending_ != 0; }

private:
    void build() override;
    bool ownerShown() const;
    /// The count goes on by the clock, without ticks.
    void pause();
    /// Ticks again, first with the seconds left now if they went down meanwhile; a count that ran out ends at once.
    void resume();
    int secondsLeft() const;
    void scheduleTick();
    void tick();

    Weak<Node> owner_;
    Callback<void(int)> onTick_;
    Callback<> onEnd_;
    std::int64_t end_ = 0;  // the clock's moment of 0, or 0 for no count
    int told_ = 0;          // the seconds left that the last tick gave, or that the count started with
    TimerId pending_ = 0;
};
