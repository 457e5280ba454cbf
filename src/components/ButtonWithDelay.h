#pragma once

#include "components/Button.h"
#include "platform/Clock.h"

/// Ignores taps for a while after a tap, without looking any different.
class ButtonWithDelay : public Button {
public:
    using Button::Button;

    void tapItem(Event& event) override {
        if (Clock::now() < readyAt_) return;
        Button::tapItem(event);
        readyAt_ = Clock::now() + waittime;
    }

    int waittime = 500;  // milliseconds

private:
    s64 readyAt_ = 0;
};
