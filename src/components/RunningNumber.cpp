/*
 * Steps a number toward a target on a repeating timer and rewrites the label as number and maximum
 * at each tick.
 */
#include "components/RunningNumber.h"

namespace {

constexpr double tickTime = 10;  // milliseconds

}  // namespace

RunningNumber::RunningNumber() : timer_(tickTime) {}

void RunningNumber::build() {
    TextField::build();
    timer_.ticked.connect(this, &RunningNumber::tick);
}

void RunningNumber::setNumberRange(int start, int target, int step, int max) {
    if (step == 0) return;
    const int steps = toInt((double(target) - start) / step);
    number_ = start;
    // From 0 to 10 by 3 gives 3 steps, ending at 9; where none fits, the single tick adds 0.
    step_ = steps > 0 ? step : 0;
    max_ = max;
    timer_.reset();
    timer_.setRepeatCount(std::max(1, steps));
    timer_.start();
}

void RunningNumber::tick() {
    number_ += step_;
    setText(std::to_string(number_) + "/" + std::to_string(max_));
}
