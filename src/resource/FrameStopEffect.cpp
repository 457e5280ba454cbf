#include "resource/FrameStopEffect.h"

void FrameStopEffect::stopAtFrame(int frame, Callback<> onStop) {
    if (frame < 0) return;
    stopFrame_ = frame;
    onStop_ = std::move(onStop);
}

void FrameStopEffect::update() {
    Effect::update();
    if (stopFrame_ == none || frame() < stopFrame_) return;
    leaveClock();
    onStop_();
}

void FrameStopEffect::endPass() {
    // A slow frame may carry the clock past the stop frame, and a result window waits for it.
    if (!showFrame(stopFrame_)) Effect::endPass();
}

void FrameStopEffect::dispose(bool freeFrames) {
    Effect::dispose(freeFrames);
    stopFrame_ = none;
    onStop_ = {};
}
