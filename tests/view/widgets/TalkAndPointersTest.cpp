/*
 * Checks the dialogue overlay and the small pointer effects that invite a tap. The dialogue tests
 * share the TalkShow singleton: play() hands it the lines and puts it on the stage, taps move it
 * on, and the end callback fires after the last line. The pointer tests stack effects at one place
 * and see from the notes which of them received the tap.
 */
#include "WidgetBench.h"
#include "components/MissionGoEffect.h"
#include "components/PopRightLeftEffect.h"
#include "components/talk/TalkPan.h"
#include "components/talk/TalkShow.h"
#include "resource/Effect.h"
#include "shell/StageManager.h"
#include "support/MeasuredDevice.h"
#include "utils/DisplayUtils.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

StoryDetailInfoData line(const char* name, const char* words, int showType) {
    return {.humanName = name, .storyDetail = words, .secretaryPhotoId = 101, .showType = showType};
}

struct Talk : WidgetBench {
    Talk() { StageManager::setStageWidHei(640, 960); }
    void play(std::vector<StoryDetailInfoData> lines, Callback<> onEnd) {
        // With no lines the end callback runs inside this call, before the overlay is added, so an
        // ended dialogue has to stay transparent to taps. A callback may also call play() again
        // from here.
        TalkShow::getInstance()->startTalk(std::move(lines), std::move(onEnd));
        stage->addChild(TalkShow::getInstance());
    }
    void tapAbove() { driver.tapAt({320, 100}); }
};

struct Pointers : WidgetBench {
    static Ref<Sprite> block() { return GeometricModelUtil::getMaskSprite(80, 80, 0, 1); }
};

}  // namespace

TEST_F(Talk, EachTapMovesOnByOneLine) {
    play({line("Ada", "<b>Hello</b>", 1), line("Bo", "Well?", 3), line("Cy", "", 1)}, {this, [this] { note(0); }});
    EXPECT_THAT(driver.texts(), ElementsAre("Ada", "Hello"));
    // The panel is 171 high and stands on the bottom edge of the 960 high stage, well below the
    // point used by tapAbove().
    EXPECT_EQ(driver.all<TalkPan>().at(0)->position(), (Point{0, 960 - 171}));
    tapAbove();
    EXPECT_THAT(driver.texts(), ElementsAre("Bo", "Well?"));
    driver.tap("Well?");
    // The third line has no words, and the panel shows the first line's name and text again.
    EXPECT_THAT(driver.texts(), ElementsAre("Ada", "Hello"));
    EXPECT_THAT(calls(), IsEmpty());
    driver.tap("Ada");
    // The tap before this one ended the dialogue, so the callback must not run a second time.
    tapAbove();
    EXPECT_THAT(calls(), ElementsAre(0));
}

TEST_F(Talk, ADialogueMayStartFromTheEndOfAnother) {
    play({line("Ada", "One", 1)}, {this, [this] { play({line("Bo", "Two", 2)}, {this, [this] { note(2); }}); }});
    tapAbove();
    tapAbove();
    EXPECT_THAT(calls(), ElementsAre(2));
}

TEST_F(Talk, AnEmptyDialogueEndsAtOnceAndCoversNothing) {
    play({}, {this, [this] { note(0); }});
    EXPECT_THAT(calls(), ElementsAre(0));
    EXPECT_EQ(stage->nodeAt({320, 100}), stage);
}

TEST_F(Talk, ItCoversABattleThatIsScaledDown) {
    StageManager::setStageWidHei(480, 800);
    MeasuredDevice::measureAcross(0.75);
    play({line("Ada", "One", 1)}, {this, [this] { note(0); }});
    TalkShow::getInstance()->setScale(0.75);
    // Scaled by 0.75, a cover of 480 x 800 would reach only to (360, 600). The tap near the corner
    // therefore needs a cover enlarged to make up for the scale.
    driver.tapAt({470, 790});
    EXPECT_THAT(calls(), ElementsAre(0));
}

TEST_F(Pointers, APictureGoesRoundItsPathAndResumesWhereItStopped) {
    const auto picture = block();
    const auto mover = make<PopUpDownEffect>(picture);
    mover->path = {{0, 1}, {0, 2}, {0, 3}};
    mover->rate = 0;
    std::vector<double> seen;
    // Stopped frames do not count: a point of the path lasts two running frames, so 1 is held
    // through the pause, then come 2, 2, 3, 3 and the path begins again at 1. Calling start()
    // while it runs does not restart it.
    for (const bool running : {true, true, true, false, false, true, true, true, true, true}) {
        running ? mover->start() : mover->stop();
        Clock::advanceFrames(1);
        seen.push_back(picture->y());
    }
    EXPECT_THAT(seen, ElementsAre(0, 1, 1, 1, 1, 2, 2, 3, 3, 1));
}

TEST_F(Pointers, ABubbleWithoutAHandlerLetsTapsThrough) {
    show(make<PopUpDownEffect>(block(), Callback<void(Event&)>{this, [this] { note(1); }}));
    show(make<PopRightLeftEffect>())->setMsg("Tap here");
    driver.tapAt({240, 220});
    EXPECT_THAT(calls(), ElementsAre(1));
    // The contrast to the bubble: this effect has no handler either, yet it keeps the tap from the
    // one beneath.
    show(make<PopUpDownEffect>(block()));
    driver.tapAt({240, 220});
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(Pointers, TheGoMarkerWaitsForItsSheetUnlessHiddenMeanwhile) {
    serveEffect("missionGoEffect");
    const auto waiting = show(make<MissionGoEffect>(noteValue())), hidden = show(make<MissionGoEffect>(noteValue()));
    waiting->index = 4;
    waiting->start();
    hidden->start();
    // Hidden before the sheet arrives, so its late arrival must not bring the marker back.
    hidden->hide();
    EXPECT_THAT(driver.all<Bitmap>(), IsEmpty());

    driver.wait(500ms);
    ASSERT_EQ(driver.all<Effect>().size(), 1);
    // Taken while the effect is still there, because hide() removes what it is measured from.
    const Point onIt = driver.all<Effect>().at(0)->stageBounds().center();
    driver.tapAt(onIt);
    EXPECT_THAT(calls(), ElementsAre(4));
    waiting->hide();
    driver.tapAt(onIt);
    EXPECT_THAT(calls(), IsEmpty());
}
