/*
 * Moves the clock forward by hand and compares node properties with values worked out from the
 * easing curves. Callbacks leave a mark in a string or raise a counter, which shows the order of
 * calls and that replaced or killed tweens stay silent.
 */
#include "platform/Clock.h"
#include "platform/Tween.h"
#include "support/Rig.h"

namespace {

TEST(Tween, WaitsItsDelayEasesAndCompletesInStartOrder) {
    auto a = make<Sprite>(), b = make<Sprite>();
    std::string calls;
    const auto note = [&](char mark) { return Callback<>(forever, [&calls, mark] { calls += mark; }); };
    Tween::to(a, 1).x(100).delay(1).onStart(note('s')).onComplete(note('a'));
    Tween::to(b, 48).y(96).inFrames().ease(Ease::linear).onComplete(note('b'));
    Tween::delayedCall(0, note('0'));
    EXPECT_EQ(calls, "");
    Clock::advance(900);
    a->setX(20);
    Clock::advance(600);
    // The start value is read when the delay ends, so the 20 set at 900 ms counts: half a second
    // into the move, 20 + 80 * 0.75 = 80.
    EXPECT_NEAR(a->x(), 80, 0.01);
    // Frames count as 24 a second: 1500 ms is 36 of 48 frames, and 96 * 36 / 48 = 72.
    EXPECT_NEAR(b->y(), 72, 0.01);
    Clock::advance(500);
    EXPECT_EQ(calls, "0sab");
    EXPECT_FALSE(Tween::isTweening(a));
}

TEST(Tween, IsTakenOverReplacedKilledOrFinished) {
    auto root = make<Sprite>(), node = root->add(make<Sprite>());
    int completed = 0;
    const Callback<> count(forever, [&] { ++completed; });
    Tween::to(node, 2).position({100, 100}).onComplete(count);
    // Takes over x alone; the longer move goes on with y and still reports its completion, the
    // only one counted in this test.
    Tween::to(node, 1).x(-50);
    Clock::advance(3000);
    EXPECT_EQ(node->position(), (Point{-50, 100}));

    Tween::to(node, 1).y(0).onComplete(count);
    Tween::to(node, 1).alpha(0).replace().finish();
    Tween::to(node, 1).x(0).onComplete(count);
    Tween::killTweensBelow(root);
    Clock::advance(2000);
    EXPECT_EQ(node->position(), (Point{-50, 100}));
    EXPECT_EQ(node->alpha(), 0);
    EXPECT_EQ(completed, 1);
}

TEST(Tween, FollowsCurvesAndMovesGlows) {
    auto node = make<Sprite>();
    Tween::to(node, 1).bezier({{0, 100}, {100, 100}}).glow({0xFF0000, 1, 8, 8}).ease(Ease::linear);
    Clock::advance(500);
    // The first point bends the curve and the second ends it: halfway from (0, 0), x is 0.25 * 100
    // and y is 0.5 * 100 + 0.25 * 100.
    EXPECT_NEAR(node->x(), 25, 0.01);
    EXPECT_NEAR(node->y(), 75, 0.01);
    EXPECT_NEAR(std::get<GlowFilter>(node->filters().at(0)).blurX, 4, 0.01);

    for (Easing ease : {Ease::cubicInOut, Ease::expoOut, Ease::circIn, Ease::backOut, Ease::bounceOut}) {
        EXPECT_NEAR(ease(0), 0, 0.001);
        EXPECT_NEAR(ease(1), 1, 0.001);
    }
}

}  // namespace
