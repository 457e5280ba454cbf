/*
 * Checks the event bus by the marks that listeners leave in a string, which shows who was called
 * and in what order. The fixture subscribes a mark and later dispatches the plain event, handing
 * the marks over and emptying the string, so one raise does not carry into the next. Marks from a
 * direct dispatch stay until they are taken. A second kind of object keeps a trace of its own and
 * serves as an owner that can die.
 */
#include "platform/Clock.h"
#include "platform/Loop.h"
#include "shell/ResponderMediator.h"
#include "support/Rig.h"

namespace {

constexpr BusEvent<> plain{"plain"}, inner{"inner"};
constexpr BusEvent<int, std::string> loaded{"loaded"};

struct Bus : testing::Test {
    Ref<NResponder> listen(char mark, const ResponderOptions& options = {}, BusEvent<> event = plain) {
        return NResponder::add(
            event, forever, [this, mark] { heard += mark; }, options);
    }
    std::string raise() {
        NResponder::dispatch(plain);
        return std::exchange(heard, "");
    }
    std::string heard;
};

struct Screen : Object {
    void fill(int count, const std::string& name) { shown += name + std::to_string(count); }
    void blink() { shown += "*"; }
    std::string shown;
};

// The strings follow from sorting by swaps: a1 b1 c0 swaps a with c and gives "cba", where a
// stable sort would give "cab". With c at 2 the next sort starts from that result, and c2 b1 a1
// becomes "bac".
TEST_F(Bus, OrdersAreSortedByExchangeAndTheResultLasts) {
    listen('a', {.order = 1});
    listen('b', {.order = 1});
    const auto c = listen('c');
    EXPECT_EQ(raise(), "cba");
    EXPECT_EQ(raise(), "cba");
    c->order = 2;
    EXPECT_EQ(raise(), "bac");
}

TEST_F(Bus, RepliesDelaysPausesAndTargetsPassAListenerBy) {
    const Object target;
    listen('r', {.replies = 2});
    listen('d', {.delay = 2});
    listen('t', {.target = &target});
    const auto paused = listen('p', {.replies = 1});
    // A pause costs no reply, so p still has its one on the second raise. There r spends its last,
    // and d stays silent until 2000 have passed since it was heard.
    paused->paused = true;
    EXPECT_EQ(raise(), "rd");
    Clock::advance(1000);
    paused->paused = false;
    EXPECT_EQ(raise(), "rp");
    Clock::advance(1000);
    EXPECT_EQ(raise(), "d");
    // By now r and p are used up and d is back in its delay, so t is heard alone.
    NResponder::dispatchTo(&target, plain);
    EXPECT_EQ(heard, "t");
    EXPECT_FALSE(NResponder::remove({}));
    EXPECT_TRUE(NResponder::remove({plain.text}));
    EXPECT_FALSE(NResponder::has({.target = &target}));
}

TEST_F(Bus, ARaiseByTextSkipsListenersThatNeedAPayloadAndSubscriptionsEndWithTheirOwner) {
    auto screen = make<Screen>();
    ResponderMediator mediator;
    mediator.add(loaded, screen, &Screen::fill);
    NResponder::add(loaded, screen, &Screen::blink);
    // The same method of the same owner counts once: three dispatches give three stars, not six.
    NResponder::add(loaded, screen, &Screen::blink);
    NResponder::dispatch(loaded, 3, "gems");
    NResponder::dispatch(BusEvent<>{"loaded"});
    mediator.clean();
    NResponder::dispatch(loaded, 4, "cars");
    EXPECT_EQ(screen->shown, "gems3***");
    screen = nullptr;
    Object::collect();
    EXPECT_FALSE(NResponder::has({loaded.text}));
}

// What a listener holds goes with its owner as soon as the event that ended the owner is over, and waits for no
// later subscription to the same event.
TEST_F(Bus, AListenerOfAnOwnerThatDiedLetsGoOfWhatItHoldsOnceTheEventEnds) {
    auto screen = make<Screen>();
    auto held = make<Screen>();
    const Weak<Screen> stillHeld = held;
    NResponder::add(plain, screen.get(), [held] { held->blink(); });
    held = nullptr;
    Object::collect();
    ASSERT_TRUE(stillHeld);
    Loop::run([&] { screen = nullptr; });
    EXPECT_FALSE(stillHeld);
    EXPECT_FALSE(NResponder::has({plain.text}));
}

TEST_F(Bus, ListenersMayDispatchSubscribeAndStop) {
    Object once;
    NResponder::add(plain, &once, [&] {
        NResponder::dispatch(inner);
        heard += NResponder::currentAction();
        // Takes off the running listener and the one after it, so "removed" is not heard, while n,
        // added during the dispatch, waits for the next raise. The closure is still read after its
        // own removal, so the bus has to keep it alive until it returns.
        NResponder::remove({.owner = &once});
        listen('n');
    });
    NResponder::add(plain, &once, [&] { heard += "removed"; });
    listen('i', {}, inner);
    EXPECT_EQ(raise(), "iplain");
    NResponder::add(plain, forever, &NResponder::stopPropagate);
    listen('x');
    EXPECT_EQ(raise(), "n");
}

TEST_F(Bus, CommandsRunOnceForEachBindingAndNativeRespondersHearTheirNode) {
    static int runs = 0;
    // A local struct cannot reach the test's automatic variables, hence the static count.
    struct Count {
        void execute() { ++runs; }
    };
    NResponder::addCommand<Count>(plain);
    NResponder::addCommand<Count>(plain);
    raise();
    EXPECT_TRUE(NResponder::removeCommand(plain.text));
    EXPECT_FALSE(NResponder::removeCommand(plain.text));
    raise();
    // Two runs come from the first raise and one from the second, since the removal took off a
    // single binding.
    EXPECT_EQ(runs, 3);

    NResponder::addNative(Stage::instance(), EventType::Click, forever,
                          [&](Event* event) { heard += std::to_string(int(event->stagePoint.x)); }, {.replies = 1});
    NResponder::addNative(Stage::instance(), EventType::Click, forever, [&] { heard += "."; }, {.replies = 2});
    for (double x : {7, 8, 9}) Driver().tapAt({x, 0});
    EXPECT_EQ(heard, "7..");
    EXPECT_TRUE(Stage::instance()->on(EventType::Click).empty());
}

}  // namespace
