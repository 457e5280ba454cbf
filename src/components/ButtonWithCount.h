#pragma once

#include "components/Button.h"
#include "utils/CountDownTimer.h"

/// Is disabled for a while after a tap, with a count of seconds after its label.
class ButtonWithCount : public Button {
public:
    using Button::Button;

    void tapItem(Event& event) override;

    int waittime = 10000;  // milliseconds; the count starts from ten whatever this is

private:
    void showCount(int secondsLeft);
    void endWait();

    CountDownTimer countDown_{{this, &ButtonWithCount::showCount}};
    std::string restingLabel_;
    bool waiting_ = false;
};
