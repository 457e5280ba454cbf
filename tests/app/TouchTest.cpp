/*
 * Drives touches, swipes and mouse hovering through the stage and compares the order in which
 * nodes hear of them. Recording nodes append words to one shared string, and gesture runs press,
 * move, a pause on the clock and release before handing that string out. Later tests add the phone
 * and tablet tutorials, the ripple under the finger, the large tablet's scale, picking up a piece,
 * and hovering per platform.
 */
#include <fmt/format.h>

#include "app/GameHelper.h"
#include "app/MouseClickEffect.h"
#include "platform/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/touch/CursorManager.h"
#include "support/Rig.h"
#include "view/common/items/Item.h"

namespace {

std::string calls;

struct Knob : Sprite, IComponentTouch, IPushButton {
    Knob() { graphics().beginFill(0).drawRect(0, 0, 300, 300); }
    void touchOnItem(Event&) override { calls += "on "; }
    void touchOutItem(Event&) override { calls += "out "; }
    void tapItem(Event&) override { calls += "tap "; }
    // While true, the press ends at the knob and the map above it in the tree gets no swipe; tests
    // clear the flag to let it through.
    bool isEventTerminator() const override { return terminates; }
    bool terminates = true;
};

struct Map : Sprite, ISlip {
    void slipStart() override { calls += "swipe "; }
    void slowMove(int, Point, Point) override {}
    void slipEnd(Flick, Flick vertical) override { calls += vertical == Flick::Backward ? "up " : "rest "; }
};

struct Touches : testing::Test {
    Touches() {
        GameConfig::platform = "android";
        GameHelper::getInstance()->init();
        Sprite* holder = stage.add(make<Map>());
        // Four plain sprites between the map and the knob put the map five levels above the
        // touched node.
        for (int level = 0; level < 4; ++level) holder = holder->add(make<Sprite>());
        holder->addChild(knob);
    }

    /// Presses, moves, and releases some time after the move.
    std::string gesture(Point down, Point moved, Point up, int time = 500) {
        stage.press(down);
        stage.move(moved);
        // The pause before the release counts for the button's 500 ms interval and for the speed
        // of a flick.
        Clock::advance(time);
        stage.release(up);
        // Hands the record out and empties it, so the next gesture starts blank.
        return std::exchange(calls, "");
    }
    std::string tap(Point point, int time = 500) { return gesture(point, point, point, time); }

    Stage& stage = *Stage::instance();
    const Ref<Knob> knob = make<Knob>();
};

TEST_F(Touches, AFingerMayStray45Pixels) {
    // The axes are measured separately: 45 pixels on both is about 64 along the diagonal and still
    // taps. At 46 the tap is lost for good, though the finger returns to its start.
    EXPECT_EQ(gesture({10, 10}, {55, 55}, {10, 10}), "on out tap ");
    EXPECT_EQ(gesture({10, 10}, {56, 10}, {10, 10}), "on out ");
}

TEST_F(Touches, AButtonReleaseWithin500MillisecondsOfTheLastIsDropped) {
    tap({10, 10});
    EXPECT_EQ(tap({10, 10}, 499), "on ");
    // The dropped release does not restart the interval: at 499 + 1 ms after the last accepted
    // one, this tap counts.
    EXPECT_EQ(tap({10, 10}, 1), "on out tap ");
}

TEST_F(Touches, AFarMapIsSwipedOnlyThroughAComponentThatAllowsItAndFlicksNeedSpeedAndDistance) {
    EXPECT_EQ(tap({10, 10}), "on out tap ");
    knob->terminates = false;
    // The way counts from the last move to the release: 25 pixels in 100 ms is a flick, while the
    // same way in 300 ms or 20 pixels in no time is not.
    const auto swipe = [&](double distance, int time) {
        return gesture({10, 10}, {500, 100}, {500, 100 - distance}, time);
    };
    EXPECT_EQ(swipe(25, 100), "on swipe out up ");
    EXPECT_EQ(swipe(25, 300), "on swipe out rest ");
    EXPECT_EQ(swipe(20, 0), "on swipe out rest ");
    // A tap owes nothing to where the last gesture moved.
    Clock::advance(500);
    stage.press({10, 10});
    stage.release({10, 10});
    // Counted from the earlier move at y 100, the release at y 10 would be 90 pixels in no time, a
    // flick up.
    EXPECT_THAT(calls, testing::HasSubstr("rest"));
}

TEST_F(Touches, ThePhoneTutorialLetsOnlyItsTargetsBeTouchedAndNothingSwiped) {
    struct Guide : Object, IPhoneGuideGate {
        bool hasCurrentStep() const override { return true; }
        std::vector<Rect> operableAreas() const override { return {{0, 0, 50, 50}}; }
    } guide;
    GameHelper::getInstance()->phoneGuide = &guide;
    knob->terminates = false;
    // A press outside the allowed area still arrives at this listener while the knob hears
    // nothing. Inside the area the knob is touched, and the map stays still although the knob lets
    // swipes through.
    stage.on(EventType::TouchBegin).connect(forever, [] { calls += "passed "; });
    EXPECT_EQ(tap({60, 60}), "passed ");
    EXPECT_EQ(tap({10, 10}), "on out tap ");
}

TEST_F(Touches, TheTabletTutorialAdvancesOnAReleaseInItsArea) {
    struct Guide : Object, ITabletGuideGate {
        std::optional<Step> currentStepAt(int x, int) const override {
            // At x 200 both comparisons are false and the release is dropped; at 70 the second is
            // true and the tap goes through; at 10 both are true and the light comes on as well.
            return Step{limitedArea, x < 50, x < 100, fullSceneLit};
        }
        void show() override { calls += "show "; }
        void showFullSceneLight() override { calls += "light "; }
        void showFullSceneOperate() override { calls += "operate "; }
    } guide;
    GameConfig::platform = "ipad";
    GameHelper::getInstance()->tabletGuide = &guide;
    EXPECT_EQ(tap({200, 200}), "on ");
    EXPECT_EQ(tap({70, 70}), "on out tap ");
    EXPECT_EQ(tap({10, 10}), "on light out tap ");
}

TEST_F(Touches, TheRippleShowsItsEightFramesAroundTheFingerAndGoesOnTheNinthTickButNotOnWeb) {
    const auto layer = stage.add(make<Sprite>());
    const auto strip = make<Image>(8 * 53, 52, false, 0x336699);
    MouseClickEffect::getInstance()->init(layer, strip);
    stage.press({100, 100});
    ASSERT_EQ(layer->numChildren(), 1);
    const auto ripple = cast<Bitmap>(layer->childAt(0));
    // Half the frame height, 26, is taken off on both axes: 100 - 26 = 74.
    EXPECT_EQ(ripple->position(), (Point{74, 74}));
    Clock::advanceFrames(8);
    ASSERT_TRUE(ripple->image());
    EXPECT_EQ(ripple->image()->width(), 53);
    EXPECT_EQ(layer->numChildren(), 1);
    Clock::advanceFrames(1);
    EXPECT_EQ(layer->numChildren(), 0);
    stage.release({100, 100});

    GameConfig::platform = "web";
    stage.press({100, 100});
    EXPECT_EQ(layer->numChildren(), 0);
    stage.release({100, 100});
}

TEST_F(Touches, ALargeTabletKeepsItsPointsInTheUnscaledStage) {
    GameConfig::platform = "ipad";
    stage.setScreenSize({2048, 1536});
    const auto root = stage.add(make<Sprite>());
    StageManager::init(root);
    const auto layer = stage.add(make<Sprite>());
    MouseClickEffect::getInstance()->init(layer, make<Image>(8 * 53, 52, false, 0x336699));
    // The scale is 0.488, so the press maps to 488 / 0.488 = 1000 and 244 / 0.488 = 500, from
    // which the ripple takes its 26.
    stage.press({488, 244});
    ASSERT_EQ(layer->numChildren(), 1);
    const Point corner = layer->childAt(0)->position();
    EXPECT_NEAR(corner.x, 1000 - 26, 1e-6);
    EXPECT_NEAR(corner.y, 500 - 26, 1e-6);
    stage.release({488, 244});
}

/// A page of pieces that is swiped, and a piece on it that shows a tooltip when pressed and can be picked up.
struct Page : Sprite, ISlip {
    void slipStart() override { calls += "swipe "; }
    void slowMove(int, Point, Point) override { calls += "follow "; }
    void slipEnd(Flick, Flick) override { calls += "end "; }
    void slipBack(Point) override { calls += "back "; }
};
struct Piece : Sprite, IComponentTouch, ITips, IDrag, IItem {
    Piece() { graphics().beginFill(0).drawRect(0, 0, 100, 100); }
    void touchOnItem(Event&) override { calls += "on "; }
    void touchOutItem(Event&) override { calls += "out "; }
    void tapItem(Event&) override { calls += "tap "; }
    bool isEventTerminator() const override { return false; }
    void showTips(Event&) override { calls += "tip "; }
    void startItemDarg() override {}
    void stopItemDrag() override {}
    Node* self() override { return this; }
    void dispose() override {}
};
struct TipsWatch : Object {
    void hidden() { calls += "hide "; }
};

/// The page stops following the finger once the piece is picked up, and goes back; a press takes the tooltip of an
/// earlier touch away before the piece hears of it, so that what the piece shows then stays; the tooltip of the pressed
/// piece goes when a sweep or a drag ends, and stays after a tap until the next press.
TEST_F(Touches, APickedUpPieceSendsItsPageBackAndASweepOrADragTakesItsTooltipAlong) {
    // Placed at x 400 to lie clear of the knob, which covers the first 300 pixels.
    const auto piece = stage.add(make<Page>(), {400, 0})->add(make<Piece>());
    const auto watch = make<TipsWatch>();
    GameHelper::getInstance()->tipsDismissed.connect(watch.get(), &TipsWatch::hidden);
    EXPECT_EQ(gesture({450, 50}, {450, 50}, {450, 50}), "hide on swipe tip follow end out tap ");
    EXPECT_EQ(gesture({450, 50}, {550, 50}, {560, 50}), "hide on swipe tip follow out end hide ");
    stage.press({450, 50});
    stage.move({550, 50});
    // From here the next move sends the page back once; the further move adds no follow and no
    // second back, and the release brings no end.
    CursorManager::getInstance()->item = piece;
    stage.move({600, 60});
    stage.move({650, 70});
    Clock::advance(500);
    stage.release({650, 70});
    CursorManager::getInstance()->item = nullptr;
    EXPECT_EQ(calls, "hide on swipe tip follow out back hide ");
}

/// Drawn over its first 100 pixels, with a child of its own over the lower right half.
struct Lamp : Sprite, IMouseOver, IMouseOut {
    Lamp() {
        graphics().beginFill(0).drawRect(0, 0, 100, 100);
        add(make<Sprite>(), {50, 50})->graphics().beginFill(0xFFFFFF).drawRect(0, 0, 50, 50);
    }
    void mouseOver(Event& event) override { calls += fmt::format("over {} ", event.stagePoint.x); }
    void mouseOut(Event& event) override { calls += fmt::format("out {} ", event.stagePoint.x); }
};

struct Hover : testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(, Hover, testing::Values("web", "ipad", "android", "iphone"));

TEST_P(Hover, OnlyTheMouseOfWebComesOverAndLeavesAndAChildIsPartOfItsParent) {
    GameConfig::platform = GetParam();
    GameHelper::getInstance()->init();
    Stage& stage = *Stage::instance();
    stage.add(make<Lamp>());
    // 60 lies on the child and still belongs to the lamp, so nothing more is reported until 200.
    // leave is given no point and reports the last one, 20.
    for (const double x : {10, 60, 99, 200, 20}) stage.hover({x, x});
    stage.leave();
    EXPECT_EQ(calls, GetParam() == "web" ? "over 10 out 200 over 20 out 20 " : "");
}

}  // namespace
