/*
 * Ticks by one clock timeout at a time: `schedule` sets it, and `tick` sets the next from the
 * moment this one was due.
 */
#include "platform/Timer.h"

#include <algorithm>
#include <cmath>

void Timer::start() {
    if (!running()) schedule(double(Clock::now()));
}

void Timer::startAsOf(std::int64_t moment) {
    if (running()) return;
    const double period = delay_ >= 1 ? delay_ : 1, passed = double(Clock::now() - moment);
    // With a period of 100, a start as of 1000 made at 1250 counts from 1200, so the next tick
    // falls at 1300.
    schedule(double(moment) + (passed > 0 ? std::floor(passed / period) * period : 0));
}

void Timer::stop() { Clock::clearTimeout(std::exchange(pending_, 0)); }

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::setDelay(double delay) {
    delay_ = delay;
    if (!running()) return;
    stop();
    start();
}

void Timer::schedule(double after) {
    const double now = double(Clock::now());
    const double period = delay_ >= 1 ? delay_ : 1;
    // Counted from when the last tick was due, so that lateness does not add up; whole missed ticks are dropped.
    due_ = after + period > now ? after + period : now + period;
    pending_ = Clock::setTimeout(std::max(1.0, due_ - now), {this, &Timer::tick});
}

void Timer::tick() {
    const bool last = ++currentCount_ >= repeatCount_ && repeatCount_ > 0;
    pending_ = 0;
    // Set before the listeners run, so that one of them can still stop the timer.
    if (!last) schedule(due_);
    ticked.emit();
    if (last) completed.emit();
}
