#pragma once

#include "platform/Timer.h"

/// Counts ticks, seconds by default, down to 0.
class CountDownTimer final : public Timer {
public:
    /// `onTick` is given the ticks left.
    explicit CountDownTimer(Callback<void(int)> onTick = {}, Callback<> onEnd = {}, double interval = 1000,
                            int repeatCount = 0);

    /// A count of 0 or less does nothing. While it counts, this only sets the count: the ticks keep their phase.
    void startCountDown(int ticks);
    void stopCountDown();

    int leftTime = -1;  // -1 once stopped
    Callback<void(int)> timerEventFun;
    Callback<> timerCompleteFun;

private:
    void count();
};
