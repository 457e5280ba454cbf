// Round after round of opening every screen and changing role. The first round builds what is kept, and the next
// few let caches that fill at random settle. After those, a round may leave a few more live objects than the most of
// the settling rounds while a download or a connection is still under way, but the count must come back to it: the
// fewest of the later rounds may not exceed it.
//
// The bytes in use are no count of the client's own: the toolkit's caches (glyphs, fonts, its threads' free lists)
// go on filling, ever more slowly, for dozens of rounds, and by how much at a given round follows the scheduling of
// the machine. What a leak holds grows with every round instead, so the later rounds are cut in two halves and the
// fewest bytes of the second may exceed the fewest of the first only by what the caches add meanwhile. The fewest of
// a half is a round at rest, whatever the others caught on their way, and each half holds rounds of both roles.

#include "hardening/Harness.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int boundedRounds = 24;  // BREVO_LIFETIME_ROUNDS for the long run
constexpr int settlingRounds = 8;
// Objects of a load or a connection that the end of a round may catch on their way.
constexpr int objectsOnTheirWay = 16;
// What a round may catch on its way beyond the fewest bytes of the rounds before it (the most of the settling rounds
// for the first), and what the toolkit's caches may add from the first half of the later rounds to the second: some
// 50 to 130 KiB from the eight rounds after the settling ones to the next eight, and less later. A leak of 32 KiB a
// round exceeds it over two halves of eight rounds.
constexpr std::size_t bytesOnTheirWay = 512 << 10, bytesTheCachesAdd = 256 << 10;

/// The classes whose count differs, with the two counts.
std::string differences(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
    std::string found;
    auto all = before;
    all.insert(after.begin(), after.end());
    for (const auto& [name, count] : all) {
        const int was = before.contains(name) ? before.at(name) : 0, is = after.contains(name) ? after.at(name) : 0;
        if (was != is) found += fmt::format("\n  {}: {} then {}", name, was, is);
    }
    return found;
}

struct Lifetimes : testing::TestWithParam<std::string> {};

TEST_P(Lifetimes, EveryRoundOfScreensAndRolesLeavesAsManyObjects) {
    const int rounds = figure("BREVO_LIFETIME_ROUNDS", boundedRounds);
    // Caches that fill at random, like the store of passers-by, may still grow a little until then.
    const int settled = std::max(settlingRounds, rounds / 3);
    Player player = enterWithTwoRoles(GetParam());
    Census::start();
    Trail trail;
    int mostObjects = 0, fewestObjects = std::numeric_limits<int>::max();
    std::size_t mostBytes = 0;
    std::vector<std::size_t> laterBytes;
    std::map<std::string, int> settledCensus, fewestCensus;
    for (int round = 1; round <= rounds; ++round) {
        openEveryScreen(player, trail);
        ASSERT_TRUE(changeRole(player, trail)) << "round " << round << "; " << trail.str();
        ASSERT_TRUE(findWayHome(player, trail)) << "round " << round << "; " << trail.str();
        player.wait(3s);
        // What the stand-in notes of the client grows with every round, and is no part of the client; nor is the
        // stand-in's end of a connection that the client opened ahead of a request it did not need.
        player.server().http.requestedPaths.clear();
        player.server().http.closeIdleConnections();
        player.wait(500ms);  // for the client to hear of the closes
        player.sent();
        Object::collect();
        const int objects = Object::liveCount();
        const std::size_t bytes = allocatedBytes();
        ASSERT_FALSE(HasFailure()) << "round " << round << "; " << trail.str();
        if (round == 1) continue;
        if (round <= settled) {
            mostObjects = std::max(mostObjects, objects);
            mostBytes = std::max(mostBytes, bytes);
            if (round == settled) settledCensus = Census::count();
            continue;
        }
        ASSERT_LE(objects, mostObjects + objectsOnTheirWay)
            << "live objects after round " << round << ":" << differences(settledCensus, Census::count());
        // Against the round most at rest so far, so that what the caches add over many rounds does not count here.
        const std::size_t atRest = laterBytes.empty() ? mostBytes : *std::ranges::min_element(laterBytes);
        ASSERT_LE(bytes, atRest + bytesOnTheirWay) << "bytes in use after round " << round;
        if (objects < fewestObjects) fewestCensus = Census::count();
        fewestObjects = std::min(fewestObjects, objects);
        laterBytes.push_back(bytes);
    }
    if (rounds > settled) {
        EXPECT_LE(fewestObjects, mostObjects) << "live objects grew:" << differences(settledCensus, fewestCensus);
    }
    const auto half = laterBytes.begin() + std::ptrdiff_t(laterBytes.size() / 2);
    std::size_t firstHalf = 0, secondHalf = 0;
    if (laterBytes.size() >= 4) {
        firstHalf = *std::min_element(laterBytes.begin(), half);
        secondHalf = *std::min_element(half, laterBytes.end());
        EXPECT_LE(secondHalf, firstHalf + bytesTheCachesAdd)
            << "the bytes in use grew from the first half of the later rounds to the second, at the fewest";
    }
    fmt::print(
        "{} rounds; after the settling rounds at most {} live objects and {} bytes in use; later at the fewest {} "
        "objects, and {} then {} bytes in the two halves\n",
        rounds, mostObjects, mostBytes, fewestObjects, firstHalf, secondHalf);
}

INSTANTIATE_TEST_SUITE_P(, Lifetimes, everyTree);

}  // namespace
