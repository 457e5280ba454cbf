/*
 * Drives tweens, countdowns and the shake detector by advancing the clock by hand, so nothing
 * waits for real time. Callbacks append to a string, which records both what ran and in which
 * order; the string grows through a test, and each expectation includes the earlier calls. The
 * countdown tests also move windows on and off the stage, which decides whether a count shows,
 * waits or ends.
 */
#include "platform/device/Backends.h"
#include "support/Rig.h"
#include "utils/CountDownTimer.h"
#include "utils/MobileShake.h"
#include "utils/TweenNano2.h"
#include "utils/WindowCountDown.h"

namespace {

TEST(TweenNano2, EasesReplacesJoinsAndCompletes) {
    const auto node = make<Sprite>();
    std::string calls;
    // mark is captured by value because it is a parameter that ends with this call; calls is
    // shared by reference.
    const auto note = [&](char mark) { return Callback<>(forever, [&calls, mark] { calls += mark; }); };
    TweenNano2::to(node, 1, {.properties = {TweenNano2::y(500)}, .onComplete = note('x')});
    TweenNano2::to(node, 1, {.properties = {TweenNano2::alpha(0)}, .onComplete = note('a')});
    // This moves y as well, so it replaces the tween to 500, whose "x" is never noted. The alpha
    // tween touches another property and runs on beside it.
    GameTween::up(node, 1, -30, 0, note('u'));
    TweenNano2::delayedCall(0, note('0'));
    EXPECT_EQ(calls, "0");
    Clock::advance(500);
    // The default easing slows towards the end: halfway through, (1 - 0.5)^2 = 0.25 of the alpha
    // is left.
    EXPECT_NEAR(node->alpha(), 0.25, 1e-6);
    // Passing true finishes the tweens instead of dropping them: y jumps to its end, and "u" and
    // "a" are noted.
    TweenNano2::killTweensOf(node, true);
    EXPECT_EQ(node->y(), -30);

    GameTween::upDown(node, 0.25, -10, 2, note('b'));
    Clock::advance(2000);
    EXPECT_EQ(node->y(), -40);
    // A tween from a value sets the node to it at once, before the clock moves.
    TweenNano2::from(node, 1, {.properties = {TweenNano2::y(100)}});
    EXPECT_EQ(node->y(), 100);
    EXPECT_EQ(calls, "0uab");
}

TEST(CountDownTimer, CountsToZeroUnlessStopped) {
    std::string calls;
    CountDownTimer timer({forever, [&](int left) { calls += std::to_string(left); }}, {forever, [&] { calls += "!"; }});
    // A count of 0 reports nothing, not even its end. 3 gives 2, 1, 0 and the end within the four
    // seconds; 9 gets as far as 5 before it is stopped, and the nine seconds after the loop add
    // nothing.
    for (int ticks : {0, 3, 9}) {
        timer.startCountDown(ticks);
        Clock::advance(4000);
        timer.stopCountDown();
    }
    Clock::advance(9000);
    EXPECT_EQ(calls, "210!8765");
}

TEST(CountDownTimer, AWindowsCountStopsAsTheWindowLeavesTheStage) {
    std::string calls;
    const auto window = make<Sprite>(), holder = make<Sprite>();
    Stage::instance()->addChild(holder);
    holder->addChild(window);
    holder->addChild(make<Sprite>());
    auto timer = make<CountDownTimer>(Callback<void(int)>{forever, [&](int left) { calls += std::to_string(left); }});
    timer->stopsWith(*window);
    timer->startCountDown(5);
    Clock::advance(1000);
    holder->addChildAt(window, 1);  // moved among its siblings, it stays on the stage
    Clock::advance(1000);
    holder->removeFromParent();  // it leaves with what holds it
    Clock::advance(3000);
    EXPECT_EQ(calls, "43");
    // Leaving the stage ends a running count for good: -1 marks that none is left, so showing the
    // window again would need a new start.
    EXPECT_EQ(timer->leftTime, -1);
    Stage::instance()->addChild(window);
    timer->startCountDown(2);  // shown again, it counts what it is told
    Clock::advance(2000);
    EXPECT_EQ(calls, "4310");
    timer = nullptr;  // a timer that has gone follows its window no longer
    window->removeFromParent();
}

TEST(CountDownTimer, ACountToldWhileItsWindowIsOffTheStageWaitsForTheWindow) {
    std::string calls;
    const auto window = make<Sprite>(), holder = make<Sprite>();
    holder->addChild(window);  // filled while what holds it is off the stage
    auto timer = make<CountDownTimer>(Callback<void(int)>{forever, [&](int left) { calls += std::to_string(left); }},
                                      Callback<>{forever, [&] { calls += "!"; }});
    timer->stopsWith(*window);
    timer->startCountDown(5);
    Clock::advance(2500);
    EXPECT_EQ(calls, "");
    EXPECT_FALSE(timer->running()) << "nothing that never shows leaves a timer running";
    Stage::instance()->addChild(holder);
    // 2.5 seconds of the 5 have passed, so two whole ones are gone and 3 is left. The next tick
    // falls at 3 seconds after the start, only 500 ms from here.
    EXPECT_EQ(calls, "3") << "the seconds that passed meanwhile are gone as the window shows";
    Clock::advance(500);
    EXPECT_EQ(calls, "32") << "then on the second, as though it had counted all along";
    holder->removeFromParent();
    EXPECT_FALSE(timer->running());
    timer->startCountDown(4);  // told again after it left
    Clock::advance(5000);
    EXPECT_EQ(calls, "32");
    EXPECT_FALSE(timer->running());
    Stage::instance()->addChild(holder);
    // The count of 4 ran out during the 5 seconds off the stage; it reports a single 0 and the
    // end, not the numbers it passed.
    EXPECT_EQ(calls, "320!") << "a count that ran out meanwhile ends as the window shows";
    EXPECT_FALSE(timer->running());
    holder->removeFromParent();
}

TEST(WindowCountDown, TicksOnlyWhileItsOwnerIsOnTheStageAndShowsWhereTheTimeHasBroughtIt) {
    std::string calls;
    const auto window = make<Sprite>();
    const auto count =
        make<WindowCountDown>(*window, Callback<void(int)>{forever, [&](int left) { calls += std::to_string(left); }},
                              Callback<>{forever, [&] { calls += "!"; }});
    // The count keeps its own time from here. Shown at 1.5 seconds it reads 4, and at 2 seconds it
    // ticks to 3. Unlike the timer above, it survives its window leaving: at 5.5 seconds it has
    // run out, and showing the window reports 0 and the end.
    count->start(5);  // filled before it shows
    Clock::advance(1500);
    EXPECT_EQ(calls, "");
    Stage::instance()->addChild(window);
    EXPECT_EQ(calls, "4") << "the second that fell meanwhile, at once";
    Clock::advance(1000);
    EXPECT_EQ(calls, "43") << "then on the second, as before";
    window->removeFromParent();
    Clock::advance(3000);
    EXPECT_EQ(calls, "43");
    Stage::instance()->addChild(window);
    EXPECT_EQ(calls, "430!") << "a count that ran out meanwhile ends as it shows";
    count->start(2);
    count->stop();
    Clock::advance(3000);
    EXPECT_EQ(calls, "430!");
}

TEST(MobileShake, OnlyTheFirstStrongReadingAfterACalmCounts) {
    struct Sensor : Backend::Motion {
        void start(std::function<void(double, double, double)> reading) override { report = reading; }
        void stop() override {}
        std::function<void(double, double, double)> report;
    } sensor;
    Backend::motion.replace(&sensor);
    int shakes = 0;
    MobileShake::getInstance()->startShake({forever, [&] { ++shakes; }});
    // Each row holds the milliseconds since the last reading, the reading, and the total of shakes
    // expected after it. The fourth comes only 300 ms after the one that counted and adds nothing;
    // the fifth, 600 ms later, counts again.
    const std::tuple<int, Acceleration, int> readings[] = {
        {600, {5, 5, 5}, 0}, {600, {6, 5.1, 5}, 0}, {600, {5, 6, 5}, 1}, {300, {0, 0, 5}, 1}, {600, {1, 0, 0}, 2}};
    for (const auto& [after, reading, expected] : readings) {
        Clock::advance(after);
        sensor.report(reading.x, reading.y, reading.z);
        // Advancing by nothing lets work that is already due run before the total is compared.
        Clock::advance(0);
        EXPECT_EQ(shakes, expected);
    }
}

}  // namespace
