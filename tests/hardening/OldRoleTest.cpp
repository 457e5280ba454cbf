// A change of role and a close by the server, each with every screen open in turn, given the data of its feature's
// messages. The client closes the old role's screens itself, and what a screen says to the server when the player
// closes it (a leave, a request for the screen beneath) or what it started with its data (a refresh) is no part of
// that: in the minute of the game's clock after the game world is entered again, the client sends nothing but what it
// sends on entering with no screen open. Nor does the new role's HUD offer a reward that only the old one was told of.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "hardening/Harness.h"
#include "model/PlayerDataLocator.h"
#include "net/MessageType.h"
#include "view/contracts/IPrizeButton.h"
#include "view/hud/functions/WebMainSceneUpButtonList.h"

namespace {

constexpr int boundedScreens = 12;  // chosen by the seed; BREVO_OLD_ROLE_SCREENS for the long run
constexpr auto aMinute = 60s;
constexpr auto settle = 1500ms;

enum class Way { AnotherRole, TheServerCloses };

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

    auto screens = roundScreens();
    std::mt19937 random(seed);
    std::ranges::shuffle(screens, random);
    if (count < std::ssize(screens)) screens.resize(std::size_t(std::max(count, 0)));
    int changes = 0;
    for (const RoundScreen& screen : screens) {
        for (const Way way : {Way::AnotherRole, Way::TheServerCloses}) {
            trail.add("open " + screen.name);
            screen.open();
            player.wait(settle);
            giveOwnData(player, screen);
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
               screens.size(), roundScreens().size(), changes, entry.size());
}

/// The role in play.
std::string role() { return PlayerDataLocator::getInstance()->humanInfo->name.get(); }

void collectRewards(const Node* node, std::set<std::string>& shown) {
    if (const auto* button = dynamic_cast<const IPrizeButton*>(node)) {
        if (button->visible()) shown.insert(classOf(button));
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        for (const auto& child : sprite->children()) collectRewards(child, shown);
    }
}

/// The HUD's reward buttons that it offers, by their class, also in a list of buttons that is folded away or that the
/// tablet's HUD has taken off the stage while it shows the other.
std::set<std::string> shownRewards() {
    std::set<std::string> shown;
    collectRewards(Stage::instance(), shown);
    if (const auto upper = WebMainSceneUpButtonList::ins.lock()) collectRewards(upper.get(), shown);
    return shown;
}

std::string listed(const std::set<std::string>& names) { return fmt::format("{}", fmt::join(names, ", ")); }

struct TheNextRole : testing::TestWithParam<std::string> {};

// Every kind of message with a one in each number, the "yes" of a flag, tells the role of every reward that waits,
// and the HUD shows their buttons. The other role was told of none, so its HUD offers none of them; those it offers
// take their taps.
TEST_P(TheNextRole, SeesNoneOfTheRewardsOfTheLast) {
    Player player = enterWithTwoRoles(GetParam());
    Trail trail;
    std::map<std::string, std::set<std::string>> atEntry;
    for (int entry = 0; entry < 2; ++entry) {
        ASSERT_TRUE(changeRole(player, trail)) << trail.str();
        ASSERT_TRUE(findWayHome(player, trail)) << trail.str();
        atEntry[role()] = shownRewards();
    }
    ASSERT_EQ(atEntry.size(), 2) << "the account's two roles";
    const std::string told = role();
    SampleWire ones(SampleWire::Values::Ones);
    for (const BoundMessage& message : boundMessages()) {
        if (!player.server().hasClient() || !player.inGameWorld()) {
            ASSERT_TRUE(logInAgain(player, trail, told)) << trail.str();
        }
        trail.add(std::string(message.name));
        if (const auto body = frameSample(message, ones)) player.server().push(message.id, *body);
        player.waitFrames(1);
    }
    if (!player.inGameWorld()) ASSERT_TRUE(logInAgain(player, trail, told)) << trail.str();
    ASSERT_TRUE(findWayHome(player, trail)) << trail.str();
    ASSERT_EQ(role(), told);
    std::set<std::string> rewards = shownRewards();
    for (const std::string& shown : atEntry.at(told)) rewards.erase(shown);
    ASSERT_FALSE(rewards.empty()) << "no reward was told of";
    ASSERT_TRUE(changeRole(player, trail)) << trail.str();
    ASSERT_TRUE(findWayHome(player, trail)) << trail.str();
    std::set<std::string> kept = shownRewards();
    for (const std::string& shown : atEntry.at(role())) kept.erase(shown);
    EXPECT_TRUE(kept.empty()) << role() << "'s HUD offers what only " << told << " was told of: " << listed(kept);
    // Each that a person sees takes its tap, and what it opens closes again.
    for (const std::string& name : shownRewards()) {
        const auto buttons = player.all<IPrizeButton>();
        const auto button = std::ranges::find(buttons, name, [](const IPrizeButton* one) { return classOf(one); });
        if (button == buttons.end()) continue;  // an earlier one's window took it away
        trail.add("tap the reward " + name);
        player.tap(*button);
        ASSERT_TRUE(findWayHome(player, trail)) << trail.str();
    }
    fmt::print("{} was told of {}; {} at its entry sees {}\n", told, listed(rewards), role(),
               listed(atEntry.at(role())));
}

INSTANTIATE_TEST_SUITE_P(, TheOldRole, everyTree);

// The trees with a HUD of the client's own, which the web's page does without.
INSTANTIATE_TEST_SUITE_P(, TheNextRole, testing::Values<std::string>("android", "ipad", "iphone"));

}  // namespace
