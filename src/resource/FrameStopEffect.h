#pragma once

#include "resource/Effect.h"

/// An effect that freezes on a chosen frame and stays until it is disposed, like the banner of a battle's result.
class FrameStopEffect : public Effect {
public:
    using Effect::Effect;

    /// A negative frame is ignored. With one beyond the list the effect ends like any other.
    void stopAtFrame(int frame, Callback<> onStop = {});
    void update() override;
    /// Also forgets the stop frame and its callback.
    void dispose(bool freeFrames = false) override;

protected:
    void endPass() override;

private:
    static constexpr int none = -1;

    int stopFrame_ = none;
    Callback<> onStop_;
};
