// The rounds that bring each feature's messages to its own screens. The hostile round opens screens at random, so a
// feature's message seldom arrives while that feature's screen shows; here every registered screen is kept open while
// every kind of its own feature's families arrives with wild values, then every handled kind. A long run sends a
// thousand of one kind to its feature's screen, and holds each step to a quarter of a second and the last hundred to
// the cost of the first hundred, with every screen built: a screen that keeps what it shows costs as much at the
// thousandth as at the first. Features are found through their wiring, so that a new one comes under these rounds
// without an edit. A step's time is the main thread's processor time, which the machine's load does not stretch by
// the time that the thread waits; what it stretches through shared cores and caches, `StepLimit` allows for.

#include <algorithm>
#include <chrono>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "app/Feature.h"
#include "hardening/Harness.h"
#include "model/PlayerDataLocator.h"
#include "net/base/WireBytes.h"
#include "net/message/s2c/MysteryshopGCMessage.h"
#include "platform/Ref.h"
#include "support/SampleWire.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"

namespace {

using Time = std::chrono::nanoseconds;

constexpr int boundedEveryKindScreens = 2;  // BREVO_OWN_SCREENS_EVERY_KIND for the long run
constexpr int boundedLongRuns = 4;          // BREVO_LONG_RUNS: the kinds, chosen by the seed, given a long run
constexpr int runLength = 1000, measured = 100;
// The last hundred of a run against its first: a log that is parsed again whole at each record costs ten times as
// much at the thousandth; one that keeps what it shows costs the same, give or take the machine's load.
constexpr int costGrowth = 3;
constexpr auto costFloor = std::chrono::milliseconds(2);  // for runs too cheap for their ratio to mean anything
constexpr auto settle = 300ms;

enum class Kind { Face, Panel, Prompt };

/// A registered screen of one feature, and the ids that the feature's families handle.
struct OwnScreen {
    Kind kind;
    int key;
    std::string_view feature;
    const std::vector<int>* messages;

    std::string str() const {
        static constexpr const char* kinds[] = {"face", "panel", "prompt"};
        return fmt::format("{} {} of {}", kinds[int(kind)], key, feature);
    }
};

FaceManager& faces() { return *FaceManager::getInstance(); }
PanelManager& panels() { return *PanelManager::getInstance(); }

std::vector<OwnScreen> ownScreens(const std::vector<FeatureReach>& reaches) {
    std::vector<OwnScreen> screens;
    for (const FeatureReach& reach : reaches) {
        for (const FaceType key : reach.faces) screens.push_back({Kind::Face, int(key), reach.name, &reach.messages});
        for (const PanelType key : reach.panels)
            screens.push_back({Kind::Panel, int(key), reach.name, &reach.messages});
        for (const PanelType key : reach.prompts)
            screens.push_back({Kind::Prompt, int(key), reach.name, &reach.messages});
    }
    return screens;
}

bool shows(const OwnScreen& screen) {
    switch (screen.kind) {
        case Kind::Face: return faces().currentShowFaceType() == FaceType(screen.key) && !BaseFace::inMoving;
        case Kind::Panel: return panels().shows(PanelType(screen.key));
        case Kind::Prompt: return panels().showsPrompt(PanelType(screen.key));
    }
    return false;
}

void open(const OwnScreen& screen) {
    switch (screen.kind) {
        case Kind::Face: return Doors::open(FaceType(screen.key), Opening::asHeld());
        case Kind::Panel: Doors::open(PanelType(screen.key), Opening::asHeld()); return;
        case Kind::Prompt: panels().showPromptPanel(PanelType(screen.key)); return;
    }
}

/// Brings the player back into the game world when a message ended the connection or led to the login, and the
/// screen back when a message put another in its place.
bool keepOpen(Player& player, const OwnScreen& screen, Trail& trail, int& reentries) {
    if (!player.server().hasClient() || !player.inGameWorld()) {
        ++reentries;
        if (!logInAgain(player, trail)) return false;
    }
    if (!shows(screen)) {
        open(screen);
        player.wait(settle);
    }
    return true;
}

/// The slowest step of a round, and its message.
struct Slowest {
    Time took{};
    std::string what;

    void note(Time step, std::string_view name, const OwnScreen& screen) {
        if (step <= took) return;
        took = step;
        what = fmt::format("{} on {}", name, screen.str());
    }
    long long ms() const { return std::chrono::duration_cast<std::chrono::milliseconds>(took).count(); }
};

/// The next good message must count.
void expectTheNextGoodMessage(Player& player, int sent, const Trail& trail) {
    const s32 gold = 1000 + sent;
    player.server().set(&SamplePlayer::gold, gold);
    player.waitFrames(1);
    const auto& human = PlayerDataLocator::getInstance()->humanInfo;
    ASSERT_TRUE(human && human->gold.get() == gold) << "the next good message was lost; " << trail.str();
}

// A sample's items would otherwise be destroyed in the next frame, within the step that is timed: tens of thousands of
// them once a message too long for a frame has been made again eight times.
TEST(Samples, LeaveNothingForTheTimedStepToDestroy) {
    const BoundMessage shop{0, "GC_MYSTERY_SHOP_PANNEL",
                            [](SampleWire& values) { return encodeBody(values.sample<gc::GC_MYSTERY_SHOP_PANNEL>()); }};
    SampleWire tame;
    const int before = Object::liveCount();
    ASSERT_TRUE(frameSample(shop, tame));
    EXPECT_EQ(Object::liveCount(), before);
}

struct TheirOwnScreens : testing::TestWithParam<std::string> {};

TEST_P(TheirOwnScreens, HearEveryKindOfTheirFeatureThenEveryKindWithWildValues) {
    const u32 seed = seedOf(61, GetParam());
    const int everyKindScreens = figure("BREVO_OWN_SCREENS_EVERY_KIND", boundedEveryKindScreens);
    SCOPED_TRACE(replayHint(seed));
    Player player = enterWithTwoRolesOverANetwork(GetParam());
    const auto reaches = Feature::reaches();
    const auto screens = ownScreens(reaches);
    const auto messages = boundMessages();
    std::map<int, const BoundMessage*> byId;
    for (const BoundMessage& message : messages) byId[message.id] = &message;
    ASSERT_GT(screens.size(), 50);
    SampleWire wild(SampleWire::Values::Wild, seed);
    std::mt19937 random(seed);
    // Every screen hears its own kinds; those that the seed picks hear every kind too.
    std::vector<std::size_t> everyKind(screens.size());
    std::iota(everyKind.begin(), everyKind.end(), 0);
    std::ranges::shuffle(everyKind, random);
    everyKind.resize(std::min(everyKind.size(), std::size_t(std::max(everyKindScreens, 0))));

    Trail trail;
    Slowest slowest;
    StepLimit limit;
    int sent = 0, tooLong = 0, reentries = 0;
    std::set<int> ownKinds;
    const auto send = [&](const OwnScreen& screen, const BoundMessage& message) {
        if (!keepOpen(player, screen, trail, reentries)) return false;
        const auto body = frameSample(message, wild);
        if (!body) return ++tooLong, true;
        trail.add(fmt::format("{} #{} on {}", message.name, sent, screen.str()));
        const auto step = limit.time([&] {
            player.server().push(message.id, *body);
            player.waitFrames(1);
        });
        slowest.note(step.took, message.name, screen);
        EXPECT_FALSE(limit.slow(step, message.name))
            << message.name << " on " << screen.str() << ": " << limit.lastOver() << "; " << trail.str();
        ++sent;
        return true;
    };
    for (std::size_t index = 0; index < screens.size(); ++index) {
        const OwnScreen& screen = screens[index];
        trail.add("open " + screen.str());
        open(screen);
        player.wait(settle);
        for (const int id : *screen.messages) {
            if (!byId.contains(id)) continue;
            ownKinds.insert(id);
            ASSERT_TRUE(send(screen, *byId.at(id))) << "no way back into the game world; " << trail.str();
        }
        if (std::ranges::find(everyKind, index) != everyKind.end()) {
            auto order = messages;
            std::ranges::shuffle(order, random);
            for (const BoundMessage& message : order) {
                ASSERT_TRUE(send(screen, message)) << "no way back into the game world; " << trail.str();
            }
        }
        ASSERT_TRUE(keepOpen(player, screen, trail, reentries)) << trail.str();
        expectTheNextGoodMessage(player, sent, trail);
        ASSERT_FALSE(HasFailure()) << trail.str();
        panels().closePromptPanel();
        panels().closeCurrentPanel();
    }
    fmt::print(
        "{} screens of {} features heard {} kinds of their own and {} heard all {} kinds: {} messages of {} wild "
        "texts, {} too long for a frame, {} logins again; the slowest, {}, took {} ms; {}\n",
        screens.size(), reaches.size(), ownKinds.size(), everyKind.size(), messages.size(), sent,
        SampleWire::wildTextCount(), tooLong, reentries, slowest.what, slowest.ms(), limit.str());
}

INSTANTIATE_TEST_SUITE_P(, TheirOwnScreens, everyTree);

struct LongRuns : testing::TestWithParam<std::string> {};

TEST_P(LongRuns, AThousandOfOneKindCostAsMuchAtTheEndAsAtTheStart) {
    const u32 seed = seedOf(65, GetParam());
    const int runs = figure("BREVO_LONG_RUNS", boundedLongRuns);
    SCOPED_TRACE(replayHint(seed));
    Player player = enterWithTwoRolesOverANetwork(GetParam());
    const auto reaches = Feature::reaches();
    const auto messages = boundMessages();
    // A kind runs on the first screen of its feature; the kinds of a feature without one run on the home face.
    std::map<int, OwnScreen> screenOf;
    const OwnScreen home{Kind::Face, int(FaceType::FACE_SubCompanyMap), "the home face", nullptr};
    for (const OwnScreen& screen : ownScreens(reaches)) {
        for (const int id : *screen.messages) screenOf.emplace(id, screen);
    }
    std::vector<const BoundMessage*> chosen;
    for (const BoundMessage& message : messages) chosen.push_back(&message);
    std::mt19937 random(seed);
    std::ranges::shuffle(chosen, random);
    chosen.resize(std::min(chosen.size(), std::size_t(std::max(runs, 0))));
    // The log that once grew with the square of its length runs at every seed.
    const auto jewels = std::ranges::find(messages, int(MessageType::GC_JEWELRYALLIANCE_BATTLE), &BoundMessage::id);
    if (jewels != messages.end() && std::ranges::find(chosen, &*jewels) == chosen.end()) chosen.push_back(&*jewels);

    Trail trail;
    // Each screen built once, so that those which follow a kind while hidden hear its run too.
    openEveryScreen(player, trail);
    player.sent();
    Slowest slowest;
    StepLimit limit;
    int sent = 0, reentries = 0, leftOut = 0;
    double steepest = 0;
    std::string steepestName;
    for (const BoundMessage* message : chosen) {
        const OwnScreen& screen = screenOf.contains(message->id) ? screenOf.at(message->id) : home;
        SampleWire tame(SampleWire::Values::Tame, seed + u32(message->id));
        trail.add(fmt::format("a run of {} on {}", message->name, screen.str()));
        std::vector<Time> took;
        for (int record = 0; record < runLength; ++record) {
            ASSERT_TRUE(keepOpen(player, screen, trail, reentries)) << trail.str();
            const auto body = frameSample(*message, tame);
            ASSERT_TRUE(body) << message->name;
            const auto step = limit.time([&] {
                player.server().push(message->id, *body);
                player.waitFrames(1);
            });
            took.push_back(step.took);
            slowest.note(step.took, message->name, screen);
            EXPECT_FALSE(limit.slow(step, message->name))
                << message->name << " #" << record << ": " << limit.lastOver() << "; " << trail.str();
            ++sent;
            // A kind that leads away from the game world at every message makes no run.
            if (!player.server().hasClient() || !player.inGameWorld()) break;
        }
        if (std::ssize(took) < runLength) {
            ++leftOut;
            ASSERT_TRUE(keepOpen(player, screen, trail, reentries)) << trail.str();
            continue;
        }
        const auto sum = [](auto from, auto to) { return std::accumulate(from, to, Time{}); };
        const auto first = sum(took.begin(), took.begin() + measured), last = sum(took.end() - measured, took.end());
        EXPECT_LT(last, costGrowth * first + costFloor * measured)
            << message->name << " on " << screen.str() << ": the last hundred against the first hundred";
        const double growth = double(last.count()) / double(std::max<Time::rep>(first.count(), 1));
        if (growth > steepest) {
            steepest = growth;
            steepestName = message->name;
        }
        expectTheNextGoodMessage(player, sent, trail);
        ASSERT_FALSE(HasFailure()) << trail.str();
        panels().closePromptPanel();
        panels().closeCurrentPanel();
    }
    fmt::print(
        "runs of {} records of {} kinds ({} leading away, {} logins again); the last hundred cost at most {:.2f} "
        "times the first ({}); the slowest step, {}, took {} ms; {}\n",
        runLength, chosen.size(), leftOut, reentries, steepest, steepestName, slowest.what, slowest.ms(), limit.str());
}

INSTANTIATE_TEST_SUITE_P(, LongRuns, everyTree);

}  // namespace
