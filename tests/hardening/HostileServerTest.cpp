// A hostile server sends every message that the client handles, with well-formed but wild values and in any order,
// while screens open and close. Nothing may crash or take over a quarter of a second of the main thread's processor
// time (more only as far as the machine's load stretches all work), nothing may be written outside the data folder,
// and the next good message is handled.

#include <filesystem>

#include "hardening/Harness.h"
#include "model/PlayerDataLocator.h"
#include "net/MessageType.h"
#include "net/base/Frame.h"
#include "net/base/WireBytes.h"
#include "net/message/s2c/ArenaGCMessage.h"
#include "support/SampleWire.h"
#include "view/arena/DuiShouList.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/ViewScrollHolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int boundedRounds = 2;  // a round sends each message once; BREVO_HOSTILE_ROUNDS for the long run

/// Each file and folder under a root, with its size and time, leaving out one folder; links are not followed.
std::map<std::string, std::string> listing(const fs::path& root, const fs::path& leftOut = {}) {
    std::map<std::string, std::string> found;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(root, error); entry != fs::recursive_directory_iterator();
         entry.increment(error)) {
        if (entry->path() == leftOut) {
            entry.disable_recursion_pending();
            continue;
        }
        const auto status = entry->symlink_status();
        const bool file = fs::is_regular_file(status);
        found[entry->path()] = fmt::format("{} {}", file ? fs::file_size(entry->path()) : 0,
                                           entry->last_write_time(error).time_since_epoch().count());
    }
    return found;
}

std::vector<std::string> changes(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [path, state] : after) {
        if (!before.contains(path) || before.at(path) != state) changed.push_back(path);
    }
    return changed;
}

/// Opens or closes a screen, chosen among those that the tree registers.
void openOrClose(std::mt19937& random, Trail& trail) {
    PanelManager* panels = PanelManager::getInstance();
    const auto pick = [&](const auto& keys) { return keys.at(random() % keys.size()); };
    switch (random() % 5) {
        case 0: {
            const FaceType key = pick(registeredFaces());
            trail.add(fmt::format("show face {}", int(key)));
            return Doors::open(key, Opening::asHeld());
        }
        case 1: {
            const PanelType key = pick(registeredPanels());
            trail.add(fmt::format("show panel {}", int(key)));
            Doors::open(key, Opening::asHeld());
            return;
        }
        case 2: {
            const PanelType key = pick(registeredPrompts());
            trail.add(fmt::format("show prompt {}", int(key)));
            panels->showPromptPanel(key);
            return;
        }
        case 3: trail.add("close the panels"); return panels->closeCurrentPanel();
        default: trail.add("home"); return Doors::home();
    }
}

struct HostileServer : testing::TestWithParam<std::string> {};

TEST_P(HostileServer, BreaksNothingAndTheNextGoodMessageIsHandled) {
    const u32 seed = seedOf(21, GetParam());
    const int rounds = figure("BREVO_HOSTILE_ROUNDS", boundedRounds);
    SCOPED_TRACE(replayHint(seed));

    // The data folder lies deeper than the sandbox, so that a way out of it shows in the sandbox.
    const fs::path sandbox = Files::storage().root(), data = sandbox / "deeper" / "data";
    fs::create_directories(data);
    Files::storage() = Folder(data);
    const fs::path package = Platform::programFolder() + "/package";
    const auto sandboxBefore = listing(sandbox, data), packageBefore = listing(package);

    Player player = enterWithTwoRolesOverANetwork(GetParam());
    const auto messages = boundMessages();
    ASSERT_GT(messages.size(), 100);
    SampleWire wild(SampleWire::Values::Wild, seed);
    std::mt19937 random(seed);
    Trail trail;
    int sent = 0, reentries = 0, tooLong = 0;
    auto slowest = std::chrono::nanoseconds::zero();
    std::string_view slowestName;
    StepLimit limit;
    const auto note = [&](const StepLimit::Step& step, std::string_view name) {
        if (step.took > slowest) {
            slowest = step.took;
            slowestName = name;
        }
        EXPECT_FALSE(limit.slow(step, name)) << name << ": " << limit.lastOver() << "; " << trail.str();
    };
    for (int round = 0; round < rounds; ++round) {
        auto order = messages;
        std::ranges::shuffle(order, random);
        for (const BoundMessage& message : order) {
            if (random() % 4 == 0) {
                // A screen's opening is a step of its own, so that its first frame is not put down to the message.
                note(limit.time([&] {
                    openOrClose(random, trail);
                    player.waitFrames(1);
                }),
                     "opening or closing a screen");
            }
            trail.add(fmt::format("{} #{}", message.name, sent));
            const auto body = frameSample(message, wild);
            if (!body) {
                ++tooLong;
                continue;
            }
            note(limit.time([&] {
                player.server().push(message.id, *body);
                player.waitFrames(1);
            }),
                 message.name);
            ++sent;

            // A message may end the connection or lead back to the login: the harness logs in again, as the
            // player would once the server behaves.
            if (!player.server().hasClient() || !player.inGameWorld()) {
                ++reentries;
                ASSERT_TRUE(logInAgain(player, trail)) << "no way back into the game world; " << trail.str();
            }
            const s32 gold = 1000 + sent;
            player.server().set(&SamplePlayer::gold, gold);
            player.waitFrames(1);
            const auto& human = PlayerDataLocator::getInstance()->humanInfo;
            ASSERT_TRUE(human && human->gold.get() == gold) << "the next good message was lost; " << trail.str();
            ASSERT_FALSE(HasFailure()) << trail.str();
        }
    }
    EXPECT_THAT(changes(sandboxBefore, listing(sandbox, data)), testing::IsEmpty());
    EXPECT_THAT(changes(packageBefore, listing(package)), testing::IsEmpty());
    fmt::print(
        "{} messages of {} kinds sent, {} too long for a frame; {} logins again; the slowest, {}, took {} ms; {}\n",
        sent, messages.size(), tooLong, reentries, slowestName,
        std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count(), limit.str());
}

/// A ladder of wild records, of names cut to `nameBytes`, as long as `count` or as a frame holds.
ByteArray wildLadder(SampleWire& wild, std::size_t count, std::size_t nameBytes) {
    gc::GC_SHOW_ARENA_PANEL arena{5, 10, 1, 0, wild.sample<ArenaMemberData>(), {}};
    std::size_t size = encodeBody(arena).size();
    while (arena.opponents.size() < count) {
        ArenaMemberData one = wild.sample<ArenaMemberData>();
        if (one.name.size() > nameBytes) one.name.resize(nameBytes);
        size += encodeBody(one).size();
        if (size > Frame::longestBody) break;
        arena.opponents.push_back(std::move(one));
    }
    return encodeBody(arena);
}

/// The longest ladders that a server may send the arena, of wild records: a thousand opponents, and as many as a frame
/// holds. Each comes first to a list that has no opponents yet, whose first fill it starts, and then again as an
/// update once that fill has ended, while the arena shows; the message, and each frame of the fill, takes a step
/// within the limit, and the fill ends within a minute.
TEST_P(HostileServer, TheArenaTakesTheLongestLaddersEachWithinAStep) {
    const u32 seed = seedOf(25, GetParam());
    SCOPED_TRACE(replayHint(seed));
    Player player = enterWithTwoRolesOverANetwork(GetParam());
    // The stand-in's own answer would fill the list first.
    player.server().silence(MessageType::CG_SHOW_ARENA_PANEL);
    SampleWire wild(SampleWire::Values::Wild, seed);
    StepLimit limit;
    Trail trail;
    int sent = 0;
    auto slowest = std::chrono::nanoseconds::zero();
    std::string slowestName;
    const auto note = [&](const StepLimit::Step& step, const std::string& name) {
        if (step.took > slowest) {
            slowest = step.took;
            slowestName = name;
        }
        return limit.slow(step, name);
    };
    // Whether the list shows what came last: its rows are all made and its busy mask is down.
    const auto filled = [] {
        if (const auto phone = DuiShouList::ins.lock()) return phone->dataGot();
        const auto tablet = WebDuiShouList::ins.lock();
        return tablet && tablet->pages()->pageCount() > 0 && !MaskLoading::inShowing();
    };
    struct Ladder {
        const char* name;
        std::size_t count, nameBytes;
    };
    for (const Ladder& ladder : {Ladder{"a thousand opponents", 1000, 24}, Ladder{"a frame of opponents", 65535, 4}}) {
        // A list without opponents, built afresh.
        player.server().push(gc::GC_SHOW_ARENA_PANEL{});
        Doors::home();
        player.wait(1s);
        FaceManager::getInstance()->disposeFace(FaceType::FACE_JINGJICHANG);
        Doors::open(FaceType::FACE_JINGJICHANG, Opening::asHeld());
        player.wait(1s);
        for (const char* pass : {"first fill", "update"}) {
            const ByteArray body = wildLadder(wild, ladder.count, ladder.nameBytes);
            const std::string name = fmt::format("{}, {} ({} bytes)", ladder.name, pass, body.size());
            trail.add(name);
            const auto step = limit.time([&] {
                player.server().push(MessageType::GC_SHOW_ARENA_PANEL, body);
                player.waitFrames(1);
            });
            EXPECT_FALSE(note(step, name)) << name << ": " << limit.lastOver() << "; " << trail.str();
            ++sent;
            for (int frame = 0; !filled(); ++frame) {
                ASSERT_LT(frame, 24 * 60) << name << ": the list is not filled after a minute; " << trail.str();
                const auto fill = limit.time([&] { player.waitFrames(1); });
                EXPECT_FALSE(note(fill, name + ", a frame of the fill"))
                    << name << ", frame " << frame << " of the fill: " << limit.lastOver();
            }
            const s32 gold = 1000 + sent;
            player.server().set(&SamplePlayer::gold, gold);
            player.waitFrames(1);
            const auto& human = PlayerDataLocator::getInstance()->humanInfo;
            ASSERT_TRUE(human && human->gold.get() == gold) << "the next good message was lost; " << trail.str();
        }
    }
    fmt::print("the slowest step, {}, took {:.1f} ms; {}\n", slowestName,
               std::chrono::duration<double, std::milli>(slowest).count(), limit.str());
}

INSTANTIATE_TEST_SUITE_P(, HostileServer, everyTree);

}  // namespace
