#pragma once

#include "platform/Timer.h"
#include "platform/text/TextField.h"

/// A label that counts up, as "37/100". `TextUtils::setUp` gives it its look.
class RunningNumber : public TextField {
public:
    RunningNumber();

    /// Takes as many whole steps as fit, one every 10 ms; where none fits it shows the start. A step of 0 does nothing.
    void setNumberRange(int start, int target, int step = 1, int max = 100);

private:
    void build() override;
    void tick();

    Timer timer_;
    int number_ = 0, step_ = 0, max_ = 0;
};
