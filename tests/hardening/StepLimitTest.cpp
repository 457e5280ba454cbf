// The verdict on a step's processor time holds on a busy machine: a step that is slow in itself fails beside a load,
// and a load excuses only as much as it stretches the gauge, and never more than `StepLimit::mostStretch` times; a
// step that the load of the moment after it does not explain is slow only if it is slow again.

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "hardening/Harness.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

TEST(StepLimit, FailsAStepThatIsSlowInItselfEvenBesideALoad) {
    constexpr milliseconds limit(250);
    struct Case {
        double load;  // how far the load of the moment stretches the gauge's work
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
        // The gauge's work takes a millisecond on the quiet machine, and as much more as the load stretches it once
        // the step has been timed.
        double load = 1;
        StepLimit verdict(limit, [&load] { return nanoseconds(std::llround(1e6 * load)); });
        load = one.load;
        const std::string trace = fmt::format("{} ms at a load of {:.1f}", one.took.count(), one.load);
        EXPECT_EQ(verdict.slow(one.took), one.slow) << trace << ": " << verdict.lastOver();
        if (one.took >= limit)
            EXPECT_THAT(verdict.lastOver(), testing::HasSubstr("against a limit of 250 ms")) << trace;
    }
}

// A load that came and went during the step, and had gone by the time the gauge was timed, excuses it only if the step
// taken again is quick; a step taken again as slow, one that cannot be taken again, and a stall past what any load
// may stretch the limit to, fail.
TEST(StepLimit, AStepThatNoLoadOfTheMomentExplainsIsSlowOnlyIfItIsSlowAgain) {
    constexpr milliseconds limit(250);
    struct Case {
        const char* name;
        milliseconds took;
        std::optional<milliseconds> again;  // none where the step cannot be taken again
        bool slow;
        int takenAgain;  // whether it was taken again
    };
    const std::vector<Case> cases{
        {"within the limit", milliseconds(200), milliseconds(900), false, 0},
        {"quick again", milliseconds(300), milliseconds(120), false, 1},
        {"over the limit again", milliseconds(300), milliseconds(280), true, 1},
        {"not to be taken again", milliseconds(300), std::nullopt, true, 1},
        {"a stall", milliseconds(600), milliseconds(100), true, 0},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        StepLimit verdict(limit, [] { return nanoseconds(1'000'000); });
        int taken = 0;
        const auto again = [&]() -> std::optional<nanoseconds> {
            ++taken;
            return one.again;
        };
        EXPECT_EQ(verdict.slow(one.took, again), one.slow) << verdict.lastOver();
        EXPECT_EQ(taken, one.takenAgain);
        if (one.slow && one.takenAgain && one.again) EXPECT_THAT(verdict.lastOver(), testing::HasSubstr("taken again"));
    }
}

}  // namespace
