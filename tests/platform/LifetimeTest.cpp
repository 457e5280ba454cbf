/*
 * Checks how long objects live, how signals treat changes made while they run, and how the clock
 * orders timers, posted calls and frames. Counter is the shared probe: its methods serve as
 * listeners, and its count shows how often they were reached. Most clock tests drive time by hand
 * with advance or jumpTo, while the last one runs the real event loop.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

#include "platform/Clock.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Timer.h"

using testing::ElementsAre;

namespace {

struct Counter : Object {
    void build() override { built = true; }
    void count() { ++calls; }
    void add(int amount) { calls += amount; }
    bool built = false;
    int calls = 0;
};

TEST(Ref, AnObjectOutlivesTheEventThatDropsItButItsCallbacksEndAtOnce) {
    auto counter = make<Counter>();
    EXPECT_TRUE(counter->built);
    const Weak<Counter> weak = counter;
    const Callback<void(int)> add{counter, &Counter::add};
    const int live = Object::liveCount();
    Loop::run([&] {
        Counter* raw = counter;
        counter = nullptr;
        // The inner run ends while the outer event still goes on, so it must not free the dropped
        // counter: raw is read right after it.
        Loop::run([&] { add(1); });
        EXPECT_EQ(raw->calls, 0);
        EXPECT_FALSE(weak);
    });
    EXPECT_EQ(Object::liveCount(), live - 1);
    EXPECT_THROW(counter->count(), std::logic_error);
}

TEST(Ref, AnObjectTakenUpAgainInTheSameEventLivesOnWithItsCallbacks) {
    auto counter = make<Counter>();
    Signal<int> signal;
    signal.connect(counter, &Counter::add);
    Loop::run([&] {
        Counter* raw = counter;
        counter = nullptr;
        // Changing the listeners while nothing holds the counter must not cost the counter its own
        // connection.
        signal.connect(forever, [] {});
        counter = raw;
    });
    signal.emit(2);
    EXPECT_EQ(counter->calls, 2);
}

TEST(Signal, ListenersMayChangeTheListWhileItRuns) {
    Counter counter;
    Signal<int> signal;
    std::vector<std::string> calls;
    signal.connect(&counter, &Counter::count);
    signal.connect(&counter, &Counter::count);
    signal.emit(0);
    EXPECT_EQ(counter.calls, 1);

    const auto rearrange = [&] {
        calls.push_back("first");
        signal.disconnect(&counter, &Counter::count);
        signal.connect(forever, [&] { calls.push_back("late"); });
    };
    signal.connect(forever, rearrange, 1);
    // Priority 1 puts rearrange ahead of the counter, which is disconnected before its turn and
    // stays at 1. A "late" listener joins from the next emit on, so the two emits give "first",
    // then "first", "late".
    signal.emit(0);
    signal.emit(0);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_THAT(calls, ElementsAre("first", "first", "late"));
}

TEST(Clock, AShortTimerOutpacesFramesAndNoneFiresInsideItsStart) {
    Counter ticks, frames, posted;
    Timer timer(10);
    timer.ticked.connect(&ticks, &Counter::count);
    timer.start();
    Clock::frame().connect(&frames, &Counter::count);
    Clock::post({&posted, &Counter::count});
    Clock::clearTimeout(Clock::setTimeout(5, {&posted, &Counter::count}));
    EXPECT_EQ(posted.calls, 0);
    Clock::advance(1000);
    // 1000 / 10 gives 100 ticks, though only 24 frames pass in that time.
    EXPECT_EQ(ticks.calls, 100);
    EXPECT_EQ(frames.calls, 24);
    EXPECT_EQ(posted.calls, 1);
}

TEST(Clock, AStallDropsMissedTicksAndALimitedTimerCompletesOnce) {
    Counter ticks, completions;
    Timer timer(100, 3);
    timer.ticked.connect(&ticks, &Counter::count);
    timer.completed.connect(&completions, &Counter::count);
    timer.start();
    Clock::jumpTo(5000);
    EXPECT_EQ(ticks.calls, 1);
    EXPECT_EQ(Clock::frameCount(), 1);
    // The limit counts ticks that fired, not those missed in the jump: two of the three are left,
    // and this stretch has room for ten.
    Clock::advance(1000);
    EXPECT_EQ(ticks.calls, 3);
    EXPECT_EQ(completions.calls, 1);
    EXPECT_FALSE(timer.running());
}

TEST(Clock, TheEventLoopRunsItsFirstFrameAtItsFirstTurn) {
    // A timer due at once and the first frame come in the same turn, whatever the loop's first turn waited for.
    Object owner;
    std::vector<std::int64_t> moments;
    Clock::post({&owner, [&] { moments.push_back(Clock::now()); }});
    Clock::frame().connect(&owner, [&] {
        moments.push_back(Clock::now());
        // Quitting from the frame is what lets run() return.
        Platform::quit();
    });
    Platform::run();
    ASSERT_EQ(moments.size(), 2u);
    EXPECT_EQ(moments[1], moments[0]) << "the first frame waited a frame's length";
}

}  // namespace
