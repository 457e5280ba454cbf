#pragma once

#include "platform/Timer.h"

class Node;

/// Counts ticks, seconds by default, down to 0. A window's count that ends as the window closes follows the window,
/// from the window's build hook, rather than being stopped by its close:
///
///     countDown_ = make<CountDownTimer>(Callback<void(int)>{this, &Window::tick});
///     countDown_->stopsWith(*this);
class CountDownTimer final : public Timer {
public:
    /// `onTick` is given the ticks left.
    explicit CountDownTimer(Callback<void(int)> onTick = {}, Callback<> onEnd = {}, double interval = 1000,
                            int repeatCount = 0);

    /// A count of 0 or less does nothing. While it counts, this only sets the count: the ticks keep their phase.
    void startCountDown(int ticks);
    void stopCountDown();
    /// Counts only while `owner` is on the stage, for as long as both live: the count stops each time it leaves, and
    /// one started while it is off the stage waits for it to come on, since a window may be filled before it shows,
    /// or while what holds it is off the stage and will never show again. The count that waited goes on from where
    /// the time has brought it: the ticks that fell meanwhile are gone, the last of them told at once, and the next
    /// falls when it would have, as though it had counted all along; one that ran out meanwhile ends as it comes on.
    void stopsWith(Node& owner);

    int leftTime = -1;  // -1 once stopped
    Callback<void(int)> timerEventFun;
    Callback<> timerCompleteFun;

private:
    void count();
    void ownerCameOn();

    Weak<Node> owner_;
    bool followsOwner_ = false;
    std::int64_t toldAt_ = 0;  // the clock's moment of a count told while its owner was off the stage
};
