// The verdict on a step's processor time holds on a busy machine: a step that is slow in itself fails beside a load.

#include <atomic>
#include <thread>
#include <vector>

#include "hardening/Harness.h"

namespace {

TEST(StepLimit, FailsAStepThatIsSlowInItselfEvenBesideALoad) {
    constexpr auto limit = std::chrono::milliseconds(40);
    StepLimit verdict(limit);
    EXPECT_FALSE(verdict.slow(limit / 2));
    // Work of the gauge's own kind for four times the limit, while other threads keep cores and caches busy.
    std::atomic<bool> done = false;
    std::vector<std::thread> load;
    for (int thread = 0; thread < 2; ++thread) {
        load.emplace_back([&done] {
            std::vector<unsigned char> block(std::size_t(16) << 20);
            for (std::size_t at = 0; !done; at = (at + 4099) % block.size()) ++block[at];
        });
    }
    std::chrono::nanoseconds took{};
    while (took < 4 * limit) took += gaugeWork();
    EXPECT_TRUE(verdict.slow(took)) << verdict.lastOver();
    done = true;
    for (auto& thread : load) thread.join();
    EXPECT_THAT(verdict.lastOver(), testing::HasSubstr("against a limit of 40 ms"));
}

}  // namespace
