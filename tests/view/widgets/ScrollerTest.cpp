/*
 * Drives a vertical scroller frame by frame with a simulated finger and checks where the content
 * comes to rest. The fixture's press(), drag() and release() share the finger's last place, and
 * the first two let a frame pass so that the scroller can follow it. Moving the finger up raises
 * the position, which ranges from 0 to the content height less the view height, here 1600.
 * Releasing can start a glide, a fling or a spring back, so tests wait before they read the final
 * position.
 */
#include "components/Scroller.h"

#include "WidgetBench.h"
#include "components/PopUpDownEffect.h"

namespace {

Ref<Sprite> block(double height) { return GeometricModelUtil::getMaskSprite(300, height, 0x336699, 1); }

/// A view of 300 x 400 at (200, 200) onto 2000 pixels of content.
struct Scrolling : WidgetBench {
    void press(Point point = {350, 400}) {
        stage->press(finger = point);
        Clock::advanceFrames(1);
    }
    /// Each move takes a frame.
    void drag(std::initializer_list<double> moves) {
        for (const double dy : moves) {
            stage->move(finger = finger + Point{0, dy});
            Clock::advanceFrames(1);
        }
    }
    void release() { stage->release(finger); }
    double position() const { return scroller->verticalScrollPosition(); }
    const Node* bar() const { return scroller->childAt(1); }

    // Declared before scroller, whose initialiser uses it.
    Ref<Sprite> content = block(2000);
    Ref<Scroller> scroller = show(make<Scroller>(Size{300, 400}, DirectionType::VERTICAL, content));
    Point finger;
};

}  // namespace

TEST_F(Scrolling, ASlowReleaseGlidesOnAndAFastOneFlings) {
    press();
    drag({-100, -3});
    EXPECT_EQ(position(), 103);
    release();
    driver.wait(1100ms);
    // The last move was 3 pixels, and the slow release carries the content 3 further.
    EXPECT_EQ(position(), 106);

    press();
    drag({-20});
    release();
    Clock::advanceFrames(1);
    // The first step after the release is 0.8 of the last move of 20. Steps that go on shrinking
    // by 0.8 add up to 80 * (1 - 0.8^14), about 76.5, after 14 frames, where the fling ends.
    EXPECT_DOUBLE_EQ(position(), 126 + 16);
    Clock::advanceFrames(13);
    EXPECT_NEAR(position(), 126 + 76.5, 0.05);
    driver.wait(2s);
    EXPECT_NEAR(position(), 126 + 76.5, 0.05);
}

TEST_F(Scrolling, PulledBeyondTheTopItStopsAtHalfTheViewAndSpringsBackWhateverElseIsTapped) {
    press();
    stage->move(finger = {450, 900});
    // Moves of zero let two frames pass with the finger at rest, so the release starts no fling.
    drag({0, 0});
    // The finger went 500 down, but the pull is capped at half of the 400 pixel view.
    EXPECT_EQ(position(), -200);
    EXPECT_EQ(scroller->horizontalScrollPosition(), 0);
    release();
    Clock::advanceFrames(2);
    stage->press({10, 10});
    stage->release({10, 10});
    driver.wait(1s);
    EXPECT_EQ(position(), 0);
}

TEST_F(Scrolling, ATapTooShortForAFrameDoesNotStrandTheSpringBack) {
    scroller->setContainerVPos(100);
    // Press and release fall between two frames here, unlike with press(), which advances the
    // clock.
    stage->press({350, 400});
    stage->release({350, 400});
    driver.wait(1100ms);
    EXPECT_EQ(position(), 0);
}

TEST_F(Scrolling, AFlingPassesTheEndAndComesBack) {
    scroller->setVerticalScrollPosition(1400);
    press();
    drag({-120});
    release();
    double farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Clock::advanceFrames(1);
        farthest = std::max(farthest, position());
    }
    // The content ends at 1600. The fling must visibly overshoot it, yet stay within half a view,
    // 200 pixels, before coming back.
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(1610), testing::Lt(1800)));
    EXPECT_EQ(position(), 1600);
}

TEST_F(Scrolling, APressOrAnUpdateEndsAFling) {
    for (const bool pressed : {true, false}) {
        press();
        drag({-60});
        release();
        Clock::advanceFrames(2);
        const double caught = position();
        // A press holds the content where it was caught, whereas update() sends it back to the
        // top.
        pressed ? press() : scroller->update();
        driver.wait(1s);
        EXPECT_EQ(position(), pressed ? caught : 0);
        release();
    }
}

TEST_F(Scrolling, ScrollingByProgramDuringAPressStillLetsTheFingerGo) {
    press();
    scroller->setVerticalScrollPosition(500);
    Clock::advanceFrames(2);
    release();
    driver.wait(2s);
    const double rest = position();
    // A finger still counted as down would drag the content along with this move.
    stage->hover({350, 250});
    EXPECT_EQ(position(), rest);
}

TEST_F(Scrolling, AFingerThatStrayedTapsNothing) {
    const auto row = content->add(make<PopUpDownEffect>(block(400), Callback<void(Event&)>{this, [this] { note(1); }}));
    row->on(EventType::Click).connect(this, [this] { note(2); });
    // Needed after adding the row, since the content has changed under the scroller.
    scroller->update();
    press();
    drag({-40, 0});
    release();
    EXPECT_THAT(calls(), testing::ElementsAre(1, 2));

    press();
    // The finger returns to where it began, but the farthest stray counts: 60 pixels cancel the
    // tap, while the 40 above did not. The last zero keeps the release from flinging.
    drag({-60, 60, 0});
    release();
    EXPECT_THAT(calls(), testing::IsEmpty());
    driver.tapAt({350, 300});
    EXPECT_THAT(calls(), testing::ElementsAre(1, 2));
}

TEST_F(Scrolling, ContentThatFitsDoesNotMove) {
    // One pixel more than the view still counts as fitting.
    scroller->setViewport(block(401));
    press();
    drag({-80});
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(bar()->height(), 0);
}

TEST_F(Scrolling, TheBarShowsThePlaceBriefly) {
    scroller->setVerticalScrollPosition(99999);
    EXPECT_EQ(position(), 1600);
    // The bar takes the view's share of the content, 400 * 400 / 2000 = 80, and ends at the
    // bottom: 400 - 80 = 320.
    EXPECT_EQ(bar()->boundsIn(scroller), (Rect{295, 320, 5, 80}));
    driver.wait(1900ms);
    EXPECT_EQ(bar()->alpha(), 1);
    driver.wait(1200ms);
    EXPECT_EQ(bar()->alpha(), 0);
    scroller->setViewport(block(20000));
    // The share would be 400 * 400 / 20000 = 8, but the bar does not shrink below 15.
    EXPECT_EQ(bar()->height(), 15);
}

TEST_F(Scrolling, ListsRowsAndBringsOneIntoView) {
    scroller->setViewport(make<Sprite>());
    const std::vector rows{block(300), block(300), block(300)};
    scroller->setDisplayList(rows, 300, DirectionType::VERTICAL, -3);
    scroller->moveTo(rows[2]);
    // With an overlap of 3 the rows start at 0, 297 and 594. A row below the view is brought up
    // just until its bottom edge shows; one above it is aligned to the top.
    EXPECT_EQ(position(), 594 + 300 - 400);
    scroller->moveTo(rows[1]);
    EXPECT_EQ(position(), 297);

    scroller->setDisplayList({rows[2]}, 300);
    EXPECT_EQ(rows[0]->parent(), nullptr);
    EXPECT_EQ(rows[2]->stageBounds().y, 200);
    // The single row of 300 fits the view, so there is nowhere to scroll.
    scroller->setVerticalScrollPosition(100);
    EXPECT_EQ(position(), 0);
}
