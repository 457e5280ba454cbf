#include "utils/CountDownTimer.h"

#include "platform/display/Event.h"
#include "platform/display/Node.h"

CountDownTimer::CountDownTimer(Callback<void(int)> onTick, Callback<> onEnd, double interval, int repeatCount)
    : Timer(interval, repeatCount), timerEventFun(std::move(onTick)), timerCompleteFun(std::move(onEnd)) {
    ticked.connect(this, &CountDownTimer::count);
}

void CountDownTimer::startCountDown(int ticks) {
    leftTime = ticks;
    if (leftTime > 0) start();
}

void CountDownTimer::stopCountDown() {
    stop();
    leftTime = -1;
}

void CountDownTimer::stopsWith(Node& owner) {
    owner.on(EventType::RemovedFromStage).connect(this, [this](Event&) { stopCountDown(); });
}

void CountDownTimer::count() {
    if (leftTime > 0) timerEventFun(--leftTime);
    if (leftTime != 0) return;
    stopCountDown();
    timerCompleteFun();
}
