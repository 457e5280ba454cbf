/*
 * Counts `leftTime` down on each tick of the base timer, then reports the end. With an owner, a
 * count begun off the stage only notes its moment, and `ownerCameOn` catches up when the owner
 * appears.
 */
#include "utils/CountDownTimer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Event.h"
#include "platform/display/Node.h"

CountDownTimer::CountDownTimer(Callback<void(int)> onTick, Callback<> onEnd, double interval, int repeatCount)
    : Timer(interval, repeatCount), timerEventFun(std::move(onTick)), timerCompleteFun(std::move(onEnd)) {
    ticked.connect(this, &CountDownTimer::count);
}

void CountDownTimer::startCountDown(int ticks) {
    leftTime = ticks;
    if (leftTime <= 0) return;
    if (!followsOwner_ || (owner_ && owner_->onStage())) return start();
    toldAt_ = Clock::now();
}

void CountDownTimer::stopCountDown() {
    stop();
    leftTime = -1;
}

void CountDownTimer::stopsWith(Node& owner) {
    owner_ = &owner;
    followsOwner_ = true;
    owner.on(EventType::RemovedFromStage).connect(this, [this](Event&) { stopCountDown(); });
    owner.on(EventType::AddedToStage).connect(this, [this](Event&) { ownerCameOn(); });
}

void CountDownTimer::ownerCameOn() {
    if (leftTime <= 0 || running()) return;
    const double period = std::max(1.0, delay());
    const auto fell = int(std::min(double(leftTime), std::floor(double(Clock::now() - toldAt_) / period)));
    if (fell > 0) {
        // Leaves one missed tick for `count` to tell: with 10 left and 3.5 periods gone, `fell` is
        // 3, `leftTime` becomes 8, and `count` reports 7.
        leftTime -= fell - 1;
        count();
    }
    if (leftTime > 0) startAsOf(toldAt_);
}

void CountDownTimer::count() {
    if (leftTime > 0) timerEventFun(--leftTime);
    // A tick callback that stops the count leaves -1, so the end is not reported.
    if (leftTime != 0) return;
    // Stopping first lets the end callback start a new count.
    stopCountDown();
    timerCompleteFun();
}
