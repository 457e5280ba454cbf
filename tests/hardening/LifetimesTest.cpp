// Round after round of opening every screen and changing role: after the first round, the live objects come back to
// the same count each round, and the memory in use does not grow.

#include "hardening/Harness.h"

namespace {

constexpr int boundedRounds = 4;  // BREVO_LIFETIME_ROUNDS for the long run
// What the allocator may hand out beyond the second round's figure: texts of the log and other buffers that reach
// their size a little later.
constexpr std::size_t allowedGrowth = 512 << 10;

struct Lifetimes : testing::TestWithParam<std::string> {};

TEST_P(Lifetimes, EveryRoundOfScreensAndRolesLeavesAsManyObjects) {
    const int rounds = figure("BREVO_LIFETIME_ROUNDS", boundedRounds);
    Player player = enterWithTwoRoles(GetParam());
    Trail trail;
    std::vector<int> objects;
    std::vector<std::size_t> bytes;
    for (int round = 1; round <= rounds; ++round) {
        openEveryScreen(player, trail);
        ASSERT_TRUE(changeRole(player)) << "round " << round << "; " << trail.str();
        ASSERT_TRUE(findWayHome(player, trail)) << "round " << round << "; " << trail.str();
        player.wait(3s);
        Object::collect();
        objects.push_back(Object::liveCount());
        bytes.push_back(allocatedBytes());
        ASSERT_FALSE(HasFailure()) << "round " << round << "; " << trail.str();
        if (round > 1) ASSERT_EQ(objects.back(), objects.at(0)) << "live objects after round " << round;
    }
    if (rounds > 2) EXPECT_LE(bytes.back(), bytes.at(1) + allowedGrowth) << fmt::format("{}", fmt::join(bytes, " "));
    RecordProperty("objects", objects.back());
    RecordProperty("bytes", fmt::format("{}", fmt::join(bytes, " ")));
}

INSTANTIATE_TEST_SUITE_P(, Lifetimes, bothTrees);

}  // namespace
