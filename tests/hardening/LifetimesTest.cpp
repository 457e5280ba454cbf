// Round after round of opening every screen and changing role, in the middle of a screen (over a long run, of each)
// and at home; in the first round each screen is given what its feature's messages bring. The first round builds what
// is kept, and the next few let caches that fill at random settle. Each round ends at rest: whatever was on its way has
// arrived, however long a loaded machine took to bring it. After the settling rounds a round may leave a few more live
// objects than the most of those, as the store of passers-by fills at random, but the count must come back to it: the
// fewest of the later rounds may not exceed it. No round may leave a timer running, nor a call waiting, that an entry
// of the same role at home does not.
//
// The bytes in use are no count of the client's own: the toolkit's caches (glyphs, fonts, pictures) go on filling,
// now and then by most of a megabyte at once and ever more slowly, and empty on timers of their own that follow the
// machine's clock. What a leak holds grows with every round instead. So the later rounds are cut in four quarters,
// the fewest bytes of each is a round at rest whatever the others caught, and a leak is bytes that grow from each
// quarter to the next, or by more than a cache ever adds from the first to the last. Under the sanitizers the bytes
// are not judged (`bytesTellLeaks`); the objects and the timers are.

#include "hardening/Harness.h"

#include <fmt/ranges.h>
#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "model/PlayerDataLocator.h"

namespace {

constexpr int boundedRounds = 12;  // BREVO_LIFETIME_ROUNDS for the long run
constexpr int settlingRounds = 8;
// Objects that the store of passers-by and the like hold for a while, beyond the most of the settling rounds.
constexpr int objectsAtRandom = 16;
// What the caches may add from one quarter of the later rounds to the next, at the fewest, and over all of them: a
// leak of 48 KiB a round exceeds the first over quarters of four rounds, one of 6 KiB a round over those of a long
// run of 200 rounds.
constexpr std::size_t bytesAQuarter = 160 << 10, bytesOverAll = 4 << 20;
constexpr int quarters = 4;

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

/// The role in play.
std::string role() { return PlayerDataLocator::getInstance()->humanInfo->name.get(); }

/// What runs beyond what an entry of the role runs at home, before any screen has opened.
std::string beyond(const std::map<std::string, int>& entry, const std::map<std::string, int>& running) {
    std::string found;
    for (const auto& [what, count] : running) {
        const int atEntry = entry.contains(what) ? entry.at(what) : 0;
        if (count > atEntry) found += fmt::format("\n  {}: {} running, {} at the entry", what, count, atEntry);
    }
    return found;
}

struct Lifetimes : testing::TestWithParam<std::string> {};

TEST_P(Lifetimes, EveryRoundOfScreensAndRolesLeavesAsManyObjectsAndNoTimer) {
    const int rounds = figure("BREVO_LIFETIME_ROUNDS", boundedRounds);
    // Caches that fill at random, like the store of passers-by, may still grow a little until then.
    const int settled = std::max(settlingRounds, rounds / 3);
    Player player = enterWithTwoRoles(GetParam());
    Trail trail;
    // What each role runs once it has entered and come home, before any screen has opened.
    std::map<std::string, std::map<std::string, int>> entryTimers;
    for (int entry = 0; entry < 2; ++entry) {
        ASSERT_TRUE(changeRole(player, trail)) << trail.str();
        ASSERT_TRUE(findWayHome(player, trail)) << trail.str();
        player.wait(3s);
        ASSERT_TRUE(restFully()) << "still busy after a minute at home";
        entryTimers[role()] = runningTimers();
    }
    ASSERT_EQ(entryTimers.size(), 2) << "the account's two roles";
    Census::start();
    int mostObjects = 0, fewestObjects = std::numeric_limits<int>::max();
    std::vector<std::size_t> laterBytes;
    std::map<std::string, int> settledCensus, fewestCensus;
    // The role changes in the middle of a screen at most twice a round, at places a stride apart: a long run comes to
    // every screen, the bounded run to every screen of some rounds' worth.
    const auto screens = roundScreens();
    const std::size_t stride = std::max(std::size_t(rounds), (screens.size() + 1) / 2);
    std::size_t changesWithin = 0, changesDue = 0;
    for (std::size_t place = 0; place < screens.size(); ++place)
        changesDue += place % stride < std::size_t(rounds) ? 1 : 0;
    for (int round = 1; round <= rounds; ++round) {
        openEveryScreen(player, trail, [&](std::size_t place) {
            // Given once, in the first round: what it started must end as the round does, and what a model keeps of
            // it weighs the same in every later round.
            if (round == 1) giveOwnData(player, screens.at(place));
            if (place % stride != std::size_t(round - 1) || HasFatalFailure()) return;
            ++changesWithin;
            EXPECT_TRUE(changeRole(player, trail)) << "round " << round << "; " << trail.str();
        });
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(changeRole(player, trail)) << "round " << round << "; " << trail.str();
        ASSERT_TRUE(findWayHome(player, trail)) << "round " << round << "; " << trail.str();
        player.wait(3s);
        // What the stand-in notes of the client grows with every round, and is no part of the client; nor is the
        // stand-in's end of a connection that the client opened ahead of a request it did not need.
        player.server().http.requestedPaths.clear();
        player.server().http.closeIdleConnections();
        player.wait(500ms);  // for the client to hear of the closes
        ASSERT_TRUE(restFully()) << "still busy after a minute, round " << round;
        player.sent();
        Object::collect();
        const int objects = Object::liveCount();
        const std::size_t bytes = allocatedBytes();
        ASSERT_FALSE(HasFailure()) << "round " << round << "; " << trail.str();
        ASSERT_EQ(beyond(entryTimers.at(role()), runningTimers()), "")
            << "running after round " << round << " with " << role();
        if (round == 1) continue;
        if (round <= settled) {
            mostObjects = std::max(mostObjects, objects);
            if (round == settled) settledCensus = Census::count();
            continue;
        }
        ASSERT_LE(objects, mostObjects + objectsAtRandom)
            << "live objects after round " << round << ":" << differences(settledCensus, Census::count());
        if (objects < fewestObjects) fewestCensus = Census::count();
        fewestObjects = std::min(fewestObjects, objects);
        laterBytes.push_back(bytes);
    }
    EXPECT_EQ(changesWithin, changesDue) << "changes of role in the middle of a screen";
    if (rounds > settled) {
        EXPECT_LE(fewestObjects, mostObjects) << "live objects grew:" << differences(settledCensus, fewestCensus);
    }
    // The fewest bytes of each quarter of the later rounds.
    std::array<std::size_t, quarters> fewestBytes{};
    const std::size_t quarter = laterBytes.size() / quarters;
    if (quarter > 0 && bytesTellLeaks()) {
        for (std::size_t part = 0; part < quarters; ++part) {
            const auto from = laterBytes.begin() + std::ptrdiff_t(part * quarter);
            const auto to = part + 1 == quarters ? laterBytes.end() : from + std::ptrdiff_t(quarter);
            fewestBytes.at(part) = *std::min_element(from, to);
        }
        const auto grows = [&](std::size_t part) {
            return fewestBytes.at(part + 1) > fewestBytes.at(part) + bytesAQuarter;
        };
        EXPECT_FALSE(grows(0) && grows(1) && grows(2))
            << "the bytes in use grew from each quarter of the later rounds to the next, at the fewest: "
            << fmt::format("{}", fmt::join(fewestBytes, ", "));
        EXPECT_LE(fewestBytes.back(), fewestBytes.front() + bytesOverAll)
            << "the bytes in use grew from the first quarter of the later rounds to the last, at the fewest";
    }
    fmt::print(
        "{} rounds, {} changes of role within one of {} screens; after the settling rounds at most {} live objects, "
        "later at the fewest {}; at the fewest {} bytes in use in the quarters of the later rounds\n",
        rounds, changesWithin, screens.size(), mostObjects, fewestObjects, fmt::join(fewestBytes, ", "));
}

INSTANTIATE_TEST_SUITE_P(, Lifetimes, everyTree);

}  // namespace
