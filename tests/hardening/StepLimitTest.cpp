// The verdict on a step's processor time holds on a busy machine: a step that is slow in itself fails beside a load,
// and a load excuses only as much as it stretched the gauge during the step itself, never more than
// `StepLimit::mostStretch` times; a load before or after the step excuses nothing, so a step that is slow only as it
// is first handled, and quick once the client has warmed to it, fails.

#include <fmt/format.h>

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "hardening/Harness.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

/// A gauge whose turn takes a millisecond on the quiet machine, and as much more as the load that it is told
/// stretches it, on the thread beside the step.
struct ToldLoad {
    std::atomic<double> load = 1;
    std::atomic<int> turns = 0;

    StepLimit limit(milliseconds plain) {
        return StepLimit(plain, [this] {
            ++turns;
            return nanoseconds(std::llround(1e6 * load));
        });
    }
    /// A step that meets the load `during`, over enough of the gauge's turns that one under way as the load came or
    /// went does not count, and leaves the load `after` it.
    std::function<void()> step(double during, double after) {
        return [this, during, after] {
            load = during;
            for (const int start = turns + 1; turns < start + 9;) std::this_thread::sleep_for(milliseconds(1));
            load = after;
        };
    }
};

TEST(StepLimit, FailsAStepThatIsSlowInItselfEvenBesideALoad) {
    constexpr milliseconds limit(250);
    struct Case {
        double load;  // how far the load during the step stretches the gauge's work
        milliseconds took;
        bool slow;
    };
    const std::vector<Case> cases{
        {1, milliseconds(200), false},    // within the plain limit
        {1, milliseconds(260), true},     // over it on a quiet machine
        {1.5, milliseconds(300), false},  // what the load accounts for
        {1.5, milliseconds(400), true},   // more than the load accounts for
        {3, milliseconds(480), false},    // a load past the ceiling still excuses up to it
        {3, milliseconds(700), true},     // but no further: the limit is not stretched three times
        {20, milliseconds(2000), true},   // a stall, whatever the load
    };
    for (const Case& one : cases) {
        ToldLoad gauge;
        StepLimit verdict = gauge.limit(limit);
        StepLimit::Step step = verdict.time(gauge.step(one.load, one.load));
        step.took = one.took;
        const std::string trace = fmt::format("{} ms at a load of {:.1f}", one.took.count(), one.load);
        EXPECT_EQ(verdict.slow(step, "a step"), one.slow) << trace << ": " << verdict.lastOver();
        if (one.took >= limit)
            EXPECT_THAT(verdict.lastOver(), testing::HasSubstr("against a limit of 250 ms")) << trace;
    }
}

// The load that a step met excuses it, and the load after it does not: a load that came and went during the step
// excuses it though the machine is quiet again, a load that comes only after it excuses nothing, and a step over the
// limit on a quiet machine fails, however quick the client, warm by then, would take it again. Every step that the
// load excused is named in the round's report.
TEST(StepLimit, AStepIsJudgedByTheLoadThatItMetAsItWasFirstHandled) {
    constexpr milliseconds limit(250);
    struct Case {
        const char* name;
        milliseconds took;
        double during, after;
        bool slow;
    };
    const std::vector<Case> cases{
        {"within the limit", milliseconds(200), 1, 1, false},
        {"a load that came and went during it", milliseconds(300), 1.5, 1, false},
        {"a load that came after it", milliseconds(300), 1, 1.5, true},
        {"slow only as it is first handled, on a quiet machine", milliseconds(300), 1, 1, true},
        {"a stall", milliseconds(600), 5, 5, true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        ToldLoad gauge;
        StepLimit verdict = gauge.limit(limit);
        StepLimit::Step step = verdict.time(gauge.step(one.during, one.after));
        EXPECT_DOUBLE_EQ(step.stretch, one.during);
        step.took = one.took;
        EXPECT_EQ(verdict.slow(step, "GC_SOME_MESSAGE"), one.slow) << verdict.lastOver();
        const bool excused = one.took >= limit && !one.slow;
        EXPECT_EQ(verdict.str().find("GC_SOME_MESSAGE: 300.0 ms") != std::string::npos, excused) << verdict.str();
    }
}

// A step that throws ends the gauge's turns as one that returns does: the gauge takes none once the step has gone,
// and the next step is judged by its own turns alone.
TEST(StepLimit, AStepThatThrowsStopsTheGaugeBesideIt) {
    ToldLoad gauge;
    StepLimit verdict = gauge.limit(milliseconds(250));
    const auto throwing = [&, during = gauge.step(3, 1)] {
        during();
        throw std::runtime_error("a step that fails");
    };
    EXPECT_THROW(verdict.time(throwing), std::runtime_error);
    const int taken = gauge.turns;
    std::this_thread::sleep_for(milliseconds(50));
    EXPECT_EQ(gauge.turns, taken) << "the gauge went on beside no step";
    EXPECT_DOUBLE_EQ(verdict.time(gauge.step(1.5, 1)).stretch, 1.5);
}

}  // namespace
