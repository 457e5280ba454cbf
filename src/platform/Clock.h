#pragma once

#include <cstdint>

#include "platform/Signal.h"

/// Names a pending call of the clock; 0 is none.
using TimerId = std::uint64_t;

/// The one source of time: frames, timers and tweens all follow it. It stands still until something drives it: the
/// application's event loop with real time, a test with `advance`.
namespace Clock {

/// Milliseconds since the start; it does not move during an event.
std::int64_t now();
/// Milliseconds since 1970, moving with `now`.
std::int64_t wallTime();
void setWallTime(std::int64_t milliseconds);

int frameRate();
void setFrameRate(int framesPerSecond);
std::int64_t frameCount();
/// Raised once a frame. Each listener is an event of its own.
Signal<>& frame();
/// Raised after the listeners of `frame`: the moment to paint.
Signal<>& frameEnded();
/// Whether the frame is painted before anything but the clock runs again: true in a listener of `frame`, and in a
/// timer that is due in the same turn as the frame. The screen then shows what this event changes before any answer
/// from another thread can come.
bool paintsNext();

/// Calls once after the delay in milliseconds; never inside this call, even for a delay of 0.
TimerId setTimeout(double delay, Callback<> callback);
void clearTimeout(TimerId id);
/// Calls once, as soon as the current event is over.
inline TimerId post(Callback<> callback) { return setTimeout(0, std::move(callback)); }

/// Moves time on, running every timer and frame on the way at its own moment.
void advance(std::int64_t milliseconds);
/// Moves time on to the end of the next frame, `count` times.
void advanceFrames(int count);
/// Jumps to a moment and runs what is due once: frames that were missed are dropped.
void jumpTo(std::int64_t moment);
/// Brings `now` up to a moment and runs nothing.
void catchUp(std::int64_t moment);
/// Makes the next frame due at once, as the first one is when a window shows.
void bringNextFrameForward();
/// The moment of the next timer or frame.
std::int64_t nextDue();

}  // namespace Clock
