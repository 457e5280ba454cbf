/*
 * Keeps the game's time and runs timers and frames against it. Callers move time with `jumpTo`,
 * directly or through `advance` and `advanceFrames`; a jump first runs the timers that are due,
 * then at most one frame, followed by `frameEnded`. All of it shares one `State`, and each
 * callback runs as an event of `Loop`.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ClockWaits.h"
#include "platform/Loop.h"

namespace Clock {
namespace {

// Keeps the rounding and the sum in `setTimeout` within 64 bits, even for an infinite delay.
constexpr double longestDelay = 1e15;

std::int64_t systemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

struct State {
    std::int64_t now = 0;
    std::int64_t wallAtStart = systemTime();
    int frameRate = 24;
    // Kept unrounded so that rounding errors do not add up: at 24 frames a second the frames fall
    // due at 42, 83 and 125.
    double nextFrame = 1000.0 / 24;
    std::int64_t frameCount = 0;
    TimerId lastId = 0;
    std::map<std::pair<std::int64_t, TimerId>, Callback<>> timers;  // by due moment, then by age
    // The timers are sorted by due moment, so `clearTimeout` needs this to build the key from an
    // id. Both maps must change together.
    std::unordered_map<TimerId, std::int64_t> dueById;
    Signal<> frame, frameEnded;
    // What part of its turn the clock is running: the turn runs the timers that are due, then the frame if it is.
    enum class Running { nothing, timers, frame } running = Running::nothing;
};

State& state() {
    // Never destroyed, so code that runs at exit can still use the clock.
    static auto* instance = new State;
    return *instance;
}

std::int64_t nextFrameDue() { return std::llround(state().nextFrame); }

// With an event for each listener, an exception from one is reported and the next still runs.
void emitAsEvents(const Signal<>& signal) {
    signal.each([](const Callback<>& listener) {
        Loop::run([&] { listener(); });
        return true;
    });
}

// Timers that these calls start wait for the next round, so that a chain of them cannot starve frames and input.
void runDueTimers() {
    State& s = state();
    const TimerId newest = s.lastId;
    while (!s.timers.empty()) {
        const auto [due, id] = s.timers.begin()->first;
        if (due > s.now || id > newest) return;
        Loop::run([&s, id = id] {
            s.dueById.erase(id);
            // The timer leaves the map before its call, so the callback may clear or start timers,
            // its own id included; the extracted node keeps the callback alive until it returns.
            s.timers.extract(s.timers.begin()).mapped()();
        });
    }
}

void runFrame() {
    State& s = state();
    const double length = 1000.0 / s.frameRate;
    s.nextFrame += length;
    // After a long gap the missed frames are dropped: at 200 with a next frame of 83, the next one
    // moves to about 242 instead of running at once.
    if (nextFrameDue() <= s.now) s.nextFrame = double(s.now) + length;
    ++s.frameCount;
    s.running = State::Running::frame;
    emitAsEvents(s.frame);
    s.running = State::Running::nothing;
    emitAsEvents(s.frameEnded);
}

}  // namespace

std::int64_t now() { return state().now; }
std::int64_t wallTime() { return state().wallAtStart + now(); }
// Shifts only the wall time; `now` and the pending timers stay as they are.
void setWallTime(std::int64_t milliseconds) { state().wallAtStart = milliseconds - now(); }

int frameRate() { return state().frameRate; }
void setFrameRate(int framesPerSecond) { state().frameRate = std::max(1, framesPerSecond); }
std::int64_t frameCount() { return state().frameCount; }
Signal<>& frame() { return state().frame; }
Signal<>& frameEnded() { return state().frameEnded; }

TimerId setTimeout(double delay, Callback<> callback) {
    State& s = state();
    // NaN and negative delays fail the comparison and count as 0.
    const std::int64_t due = s.now + (delay > 0 ? std::llround(std::min(delay, longestDelay)) : 0);
    const TimerId id = ++s.lastId;
    s.timers.emplace(std::pair(due, id), std::move(callback));
    s.dueById.emplace(id, due);
    return id;
}

void clearTimeout(TimerId id) {
    // An id that is 0, has fired or was cleared finds no entry, and nothing happens.
    if (const auto entry = state().dueById.extract(id)) state().timers.erase({entry.mapped(), id});
}

std::vector<const Object*> waitingOwners() {
    std::vector<const Object*> owners;
    for (const auto& [due, callback] : state().timers) {
        if (const Object* owner = callback.owner()) owners.push_back(owner);
    }
    return owners;
}

std::int64_t nextDue() {
    const auto& timers = state().timers;
    return timers.empty() ? nextFrameDue() : std::min(nextFrameDue(), timers.begin()->first.first);
}

void bringNextFrameForward() { state().nextFrame = double(now()); }

void catchUp(std::int64_t moment) { state().now = std::max(now(), moment); }

void jumpTo(std::int64_t moment) {
    catchUp(moment);
    State& s = state();
    const auto before = std::exchange(s.running, State::Running::timers);
    runDueTimers();
    s.running = before;
    if (nextFrameDue() <= now()) runFrame();
    // `runFrame` leaves `nothing` behind, but a jump made inside a callback must give the outer
    // turn its state back.
    s.running = before;
}

bool paintsNext() {
    const State& s = state();
    return s.running == State::Running::frame || (s.running == State::Running::timers && nextFrameDue() <= now());
}

void advance(std::int64_t milliseconds) {
    // Fixed before the loop, since each jump moves `now`.
    const std::int64_t end = now() + milliseconds;
    while (nextDue() <= end) jumpTo(nextDue());
    catchUp(end);
}

void advanceFrames(int count) {
    // Jumps that run only timers do not raise the frame count, so the loop goes on past them.
    for (const std::int64_t last = frameCount() + count; frameCount() < last;) jumpTo(nextDue());
}

}  // namespace Clock
