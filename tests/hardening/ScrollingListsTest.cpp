// The round of the scrolling lists. A list in a scrolling window makes only the rows that it shows and hands each row
// that leaves the window to an index that comes into it, so a row made for one kind of place and filled as another
// breaks only once a list is longer than its window and is dragged: the mall's pack list did, at its first drag with
// fourteen packs. The other rounds fill a list with two or three rows, or with wild counts that no finger drags. Here
// every screen of the rounds on every tree, through its door and then at each tab of its tab bars, hears each message
// of its feature's families with each of the message's lists long in turn (`SampleWire::Values::Long`: one list of 64,
// the others of one), and after each message every scroller that shows and has more than its window is dragged by a
// finger to its end and back. Any failure that the client catches, or an exception or a crash, fails the round. The
// bounded run, beside the suite, takes the screens that the seed picks; the long run (`./dev break`) takes them all.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "components/Scroller.h"
#include "components/TapBar.h"
#include "hardening/Harness.h"
#include "platform/display/Stage.h"
#include "support/SampleWire.h"
#include "view/common/lists/RowList.h"

namespace {

constexpr int boundedScreens = 12;  // BREVO_LIST_SCREENS for the long run
constexpr int mostListsAMessage = 6;
constexpr int mostTabs = 8;
constexpr auto settle = 300ms;
constexpr int mostDragFrames = 400;
constexpr int mostPacedFrames = 120;
constexpr auto springBack = 1200ms;  // a scroller settles in a second

/// Which way a scroller scrolls, when it has more than its window that way.
std::optional<DirectionType> scrolls(const Scroller& scroller) {
    if (scroller.verticalScroll() &&
        (scroller.moreBeyondEnd(DirectionType::VERTICAL) || scroller.verticalScrollPosition() > 0)) {
        return DirectionType::VERTICAL;
    }
    if (scroller.horizontalScroll() &&
        (scroller.moreBeyondEnd(DirectionType::HORIZOTAL) || scroller.horizontalScrollPosition() > 0)) {
        return DirectionType::HORIZOTAL;
    }
    return std::nullopt;
}

double along(const Scroller& scroller, DirectionType direction) {
    return direction == DirectionType::VERTICAL ? scroller.verticalScrollPosition()
                                                : scroller.horizontalScrollPosition();
}

/// One press from the middle of the window, the finger moving most of a window a frame until the content goes no
/// further, then the release and the spring back. False when the press did not take the content along: something lies
/// over the window, or the list has left the stage.
bool drag(Player& player, const Weak<Scroller>& weak, DirectionType direction, bool toEnd) {
    const Ref<Scroller> scroller = weak.lock();
    if (!scroller || !scroller->onStage()) return false;
    const Rect view = scroller->stageBounds();
    const bool vertical = direction == DirectionType::VERTICAL;
    const double length = vertical ? view.height : view.width;
    const Point stride = (vertical ? Point{0, length * 0.75} : Point{length * 0.75, 0}) * (toEnd ? -1.0 : 1.0);
    Stage& stage = *Stage::instance();
    Point finger = view.center();
    stage.press(finger);
    player.waitFrames(1);
    double last = along(*scroller, direction);
    bool moved = false;
    for (int frame = 0, still = 0; frame < mostDragFrames && still < 2; ++frame) {
        finger = finger + stride;
        stage.move(finger);
        player.waitFrames(1);
        if (!scroller->onStage()) break;
        const double now = along(*scroller, direction);
        still = now == last ? still + 1 : 0;
        moved = moved || now != last;
        last = now;
    }
    stage.release(finger);
    player.wait(springBack);
    return moved;
}

/// Drags each scroller that shows and scrolls to its end and back; says how many went both ways, and notes the class
/// of what holds each of them.
int dragEveryList(Player& player, Trail& trail, const std::string& where, std::set<std::string>& holders,
                  std::set<std::string>& seen) {
    std::vector<Weak<Scroller>> shown;
    for (Scroller* scroller : player.all<Scroller>()) {
        if (scroller->parent()) seen.insert(classOf(scroller->parent()));
        if (scrolls(*scroller)) shown.emplace_back(scroller);
    }
    int dragged = 0;
    for (const Weak<Scroller>& weak : shown) {
        const Ref<Scroller> scroller = weak.lock();
        if (!scroller || !scroller->onStage()) continue;
        const auto direction = scrolls(*scroller);
        if (!direction) continue;
        trail.add(fmt::format("drag the scroller of a {} on {}", classOf(scroller->parent()), where));
        const bool there = drag(player, weak, *direction, true);
        const bool back = drag(player, weak, *direction, false);
        if (!there || !back) continue;
        ++dragged;
        if (const Node* holder = scroller->parent()) holders.insert(classOf(holder));
    }
    return dragged;
}

/// A paced list makes its first rows one a frame, hidden until the last is made.
void waitForPacedFills(Player& player) {
    const auto building = [&] { return std::ranges::any_of(player.all<RowListBase>(), &RowListBase::building); };
    for (int frame = 0; frame < mostPacedFrames && building(); ++frame) player.waitFrames(1);
}

/// The tab bars that show now and did not at home.
std::vector<Weak<TapBar>> tabBars(const Player& player, const std::set<const TapBar*>& atHome) {
    std::vector<Weak<TapBar>> bars;
    for (TapBar* bar : player.all<TapBar>()) {
        if (!atHome.contains(bar) && bar->itemList().size() > 1) bars.emplace_back(bar);
    }
    return bars;
}

struct ScrollingLists : testing::TestWithParam<std::string> {};

TEST_P(ScrollingLists, EveryListOfEveryScreenFilledLongDragsToItsEndAndBack) {
    const u32 seed = seedOf(71, GetParam());
    const int screensToRun = figure("BREVO_LIST_SCREENS", boundedScreens);
    SCOPED_TRACE(replayHint(seed));
    Player player = enterWithTwoRoles(GetParam());
    Trail trail;
    ASSERT_TRUE(findWayHome(player, trail)) << trail.str();
    std::set<const TapBar*> barsAtHome;
    for (const TapBar* bar : player.all<TapBar>()) barsAtHome.insert(bar);

    std::map<int, const BoundMessage*> byId;
    const auto messages = boundMessages();
    for (const BoundMessage& message : messages) byId[message.id] = &message;
    auto screens = roundScreens();
    ASSERT_GT(screens.size(), 50u);
    // BREVO_LIST_SCREEN replays one screen, by the name that the trail gives it ("panel 90").
    if (const char* only = std::getenv("BREVO_LIST_SCREEN")) {
        std::erase_if(screens, [only](const RoundScreen& screen) { return screen.name != only; });
        ASSERT_FALSE(screens.empty()) << "no screen " << only;
    }
    // The bounded run takes the screens that the seed picks, in their order.
    if (std::size_t(std::max(screensToRun, 0)) < screens.size()) {
        std::mt19937 random(seed);
        std::vector<std::size_t> picked(screens.size());
        std::iota(picked.begin(), picked.end(), 0);
        std::ranges::shuffle(picked, random);
        picked.resize(std::size_t(std::max(screensToRun, 0)));
        std::ranges::sort(picked);
        std::vector<RoundScreen> chosen;
        for (const std::size_t index : picked) chosen.push_back(screens[index]);
        screens = std::move(chosen);
    }

    SampleWire values(SampleWire::Values::Long, seed);
    int pushed = 0, dragged = 0, reentries = 0, states = 0;
    std::set<std::string> draggedLists, holders, seen;
    // Brings the player back into the game world when a message ended the connection or led to the login.
    const auto stayIn = [&](const RoundScreen& screen) {
        if (player.server().hasClient() && player.inGameWorld()) return true;
        ++reentries;
        if (!logInAgain(player, trail)) return false;
        screen.open();
        player.wait(settle);
        return true;
    };
    // Each message of the screen's feature, with each of its lists long in turn, and the drags after each.
    const auto hearLongLists = [&](const RoundScreen& screen, const std::string& where) {
        for (const int id : screen.ownKinds) {
            const auto found = byId.find(id);
            if (found == byId.end()) continue;
            const BoundMessage& message = *found->second;
            values.setLongList(-1);
            message.sample(values);
            const int lists = std::min(values.listsCarried(), mostListsAMessage);
            for (int list = 0; list < lists; ++list) {
                values.setLongList(list);
                const auto body = frameSample(message, values);
                if (!body) continue;
                trail.add(fmt::format("{} with list {} long on {}", message.name, list, where));
                player.server().push(id, *body);
                player.waitFrames(2);
                waitForPacedFills(player);
                ++pushed;
                if (!stayIn(screen)) return false;
                const int both = dragEveryList(player, trail, where, holders, seen);
                if (both > 0) draggedLists.insert(fmt::format("{} by {}", where, message.name));
                dragged += both;
                if (!stayIn(screen)) return false;
            }
        }
        return true;
    };

    for (const RoundScreen& screen : screens) {
        trail.add("open " + screen.name);
        screen.open();
        player.wait(settle);
        ++states;
        ASSERT_TRUE(hearLongLists(screen, screen.name)) << "no way back into the game world; " << trail.str();
        ASSERT_FALSE(HasFailure()) << trail.str();
        // Then each tab of each bar that the screen shows, as a tap chooses it.
        for (const Weak<TapBar>& weak : tabBars(player, barsAtHome)) {
            const Ref<TapBar> bar = weak.lock();
            const int tabs = bar ? std::min(int(bar->itemList().size()), mostTabs) : 0;
            for (int tab = 0; tab < tabs; ++tab) {
                const Ref<TapBar> still = weak.lock();
                if (!still || !still->onStage()) break;
                const std::string where = fmt::format("{} at tab {}", screen.name, tab);
                trail.add("choose " + where);
                still->selectIndex(tab);
                player.wait(settle);
                ++states;
                ASSERT_TRUE(hearLongLists(screen, where)) << "no way back into the game world; " << trail.str();
                ASSERT_FALSE(HasFailure()) << trail.str();
            }
        }
        screen.close();
        player.wait(settle);
        ASSERT_FALSE(HasFailure()) << trail.str();
    }
    fmt::print(
        "{} screens in {} states heard {} messages with a list long; {} drags of a list to its end and back, of {} "
        "lists by their messages; {} logins again\n",
        screens.size(), states, pushed, dragged, draggedLists.size(), reentries);
    for (const std::string& list : draggedLists) fmt::print("  dragged: {}\n", list);
    fmt::print("the scrollers dragged, by what holds them:\n");
    for (const std::string& holder : holders) fmt::print("  {}\n", holder);
    fmt::print("the scrollers seen that no message filled past their window:\n");
    for (const std::string& holder : seen) {
        if (!holders.contains(holder)) fmt::print("  {}\n", holder);
    }
}

INSTANTIATE_TEST_SUITE_P(, ScrollingLists, everyTree);

}  // namespace
