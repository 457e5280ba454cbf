#pragma once

#include "platform/Clock.h"

/// A repeating timer. It runs only while something holds it, as a `Ref` or as a plain member.
class Timer : public Object {
public:
    /// The delay is in milliseconds; a repeat count of 0 is unlimited.
    explicit Timer(double delay, int repeatCount = 0) : delay_(delay), repeatCount_(repeatCount) {}
    Timer(const Timer&) = delete;
    ~Timer() override { stop(); }

    /// Does nothing while it runs, so the ticks keep their phase.
    void start();
    /// Starts as though it had started at `moment` of the clock: the next tick falls where it would have fallen then,
    /// and those that would already have fallen are dropped. Does nothing while it runs.
    void startAsOf(std::int64_t moment);
    void stop();
    /// Stops and sets the count back to 0.
    void reset();

    bool running() const { return pending_ != 0; }
    int currentCount() const { return currentCount_; }
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }
    double delay() const { return delay_; }
    /// A running timer starts its wait anew.
    void setDelay(double delay);

    Signal<> ticked;
    Signal<> completed;  // after the last tick of a limited count

private:
    void schedule(double after);
    void tick();

    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    double due_ = 0;
    TimerId pending_ = 0;
};
