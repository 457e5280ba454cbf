#include "utils/CountDownTimer.h"

#include "platform/display/Event.h"
#include "platform/display/Node.h"

CountDownTimer::CountDownTimer(Callback<void(int)> onTick, Callback<> onEnd, double interval, int repeatCount)
    : Timer(interval, repeatCount), timerEventFun(std::move(onTick)), timerCompleteFun(std::move(onEnd)) {
    ticked.connect(this, &CountDownTimer::count);
}

void CountDownTimer::startCountDown(int ticks) {
    leftTime = ticks;
    if (leftTime > 0 && (!followsOwner_ || (owner_ && owner_->onStage()))) start();
}

void CountDownTimer::stopCountDown() {
    stop();
    leftTime = -1;
}

void CountDownTimer::stopsWith(Node& owner) {
    owner_ = &owner;
    followsOwner_ = true;
    owner.on(EventType::RemovedFromStage).connect(this, [this](Event&) { stopCountDown(); });
    owner.on(EventType::AddedToStage).connect(this, [this](Event&) {
        if (leftTime > 0) start();
    });
}

void CountDownTimer::count() {
    if (leftTime > 0) timerEventFun(--leftTime);
    if (leftTime != 0) return;
    stopCountDown();
    timerCompleteFun();
}
