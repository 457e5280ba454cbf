// A change of role and a close by the server, each with every registered screen open in turn. The client closes the
// old role's screens itself, and what a screen says to the server when the player closes it (a leave, a request for
// the screen beneath) is no part of that: in the minute of the game's clock after the game world is entered again,
// the client sends nothing but what it sends on entering with no screen open.

#include <set>
#include <string>
#include <vector>

#include "hardening/Harness.h"
#include "net/MessageType.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"

namespace {

constexpr int boundedScreens = 12;  // chosen by the seed; BREVO_OLD_ROLE_SCREENS for the long run
constexpr auto aMinute = 60s;
constexpr auto settle = 1500ms;

FaceManager& faces() { return *FaceManager::getInstance(); }
PanelManager& panels() { return *PanelManager::getInstance(); }

enum class Way { AnotherRole, TheServerCloses };

/// A screen of the registry, opened as the lifetime rounds open it.
struct Screen {
    std::string name;
    void (*open)(int key);
    int key;
};

std::vector<Screen> everyScreen() {
    std::vector<Screen> screens;
    for (const FaceType key : registeredFaces()) {
        screens.push_back(
            {fmt::format("face {}", int(key)), [](int face) { faces().showFace(FaceType(face), true); }, int(key)});
    }
    for (const PanelType key : registeredPanels()) {
        screens.push_back(
            {fmt::format("panel {}", int(key)), [](int panel) { panels().showPanel(PanelType(panel)); }, int(key)});
    }
    for (const PanelType key : registeredPrompts()) {
        screens.push_back({fmt::format("prompt {}", int(key)),
                           [](int prompt) { panels().showPromptPanel(PanelType(prompt)); }, int(key)});
    }
    return screens;
}

/// Leaves the game world by the way, enters it again and waits a minute; the ids of what was sent from the entry on.
std::vector<int> leaveAndComeBack(Player& player, Way way, Trail& trail) {
    const bool entered = way == Way::AnotherRole ? changeRole(player, trail) : logInAgain(player, trail);
    EXPECT_TRUE(entered) << "no way back into the game world; " << trail.str();
    // What the entry sent counts too: `logInAgain` has taken only what went before the role was chosen.
    player.wait(aMinute);
    return player.sentIds();
}

struct TheOldRole : testing::TestWithParam<std::string> {};

TEST_P(TheOldRole, SendsNothingForTheScreensThatTheClientClosed) {
    const u32 seed = seedOf(71, GetParam());
    const int count = figure("BREVO_OLD_ROLE_SCREENS", boundedScreens);
    SCOPED_TRACE(replayHint(seed));
    Player player = enterWithTwoRoles(GetParam());
    Trail trail;

    // What an entry sends of itself, from the home face, by either way and with either role.
    std::set<int> entry;
    for (const Way way : {Way::AnotherRole, Way::AnotherRole, Way::TheServerCloses, Way::TheServerCloses}) {
        for (const int id : leaveAndComeBack(player, way, trail)) entry.insert(id);
        ASSERT_TRUE(findWayHome(player, trail)) << trail.str();
        player.sent();
    }

    auto screens = everyScreen();
    std::mt19937 random(seed);
    std::ranges::shuffle(screens, random);
    if (count < std::ssize(screens)) screens.resize(std::size_t(std::max(count, 0)));
    int changes = 0;
    for (const Screen& screen : screens) {
        for (const Way way : {Way::AnotherRole, Way::TheServerCloses}) {
            trail.add("open " + screen.name);
            screen.open(screen.key);
            player.wait(settle);
            player.sent();
            std::vector<int> extra;
            for (const int id : leaveAndComeBack(player, way, trail)) {
                if (!entry.contains(id)) extra.push_back(id);
            }
            ++changes;
            std::vector<std::string> names;
            for (const int id : extra) names.emplace_back(MessageType::nameOf(id));
            EXPECT_TRUE(extra.empty()) << screen.name << ", after "
                                       << (way == Way::AnotherRole ? "a change of role" : "a close by the server")
                                       << ", sent " << fmt::format("{}", fmt::join(names, " ")) << "; " << trail.str();
            ASSERT_TRUE(findWayHome(player, trail)) << trail.str();
            player.sent();
        }
    }
    fmt::print("{} screens of {} left by {} changes of role and closes by the server; an entry sends {} kinds\n",
               screens.size(), everyScreen().size(), changes, entry.size());
}

INSTANTIATE_TEST_SUITE_P(, TheOldRole, everyTree);

}  // namespace
