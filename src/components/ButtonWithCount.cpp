/*
 * Runs the tap, then disables the button for waittime while a countdown writes the seconds after
 * the label.
 */
#include "components/ButtonWithCount.h"

namespace {

constexpr int countFrom = 10;

}  // namespace

void ButtonWithCount::tapItem(Event& event) {
    if (waiting_) return;
    Button::tapItem(event);
    waiting_ = true;
    setEnable(false);
    Clock::setTimeout(waittime, {this, &ButtonWithCount::endWait});
    countDown_.startCountDown(countFrom);
    restingLabel_ = label();
}

void ButtonWithCount::showCount(int secondsLeft) {
    setLabel(secondsLeft > 0 ? restingLabel_ + " " + std::to_string(secondsLeft) : restingLabel_);
}

void ButtonWithCount::endWait() {
    // With a waittime of 4000 the count is still running here and would go on changing the label.
    countDown_.stopCountDown();
    waiting_ = false;
    setEnable(true);
    setLabel(restingLabel_);
}
