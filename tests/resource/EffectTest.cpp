/*
 * Plays frame effects against a stamp that the tests set themselves, with UnitManager::update() as
 * the one step that makes running effects and units move. An effect takes the stamp at show() as
 * its start and derives its frame from the time passed since, so a test can jump over frames at
 * will. Most cases concern lifetime: who ends an effect, whether its callback runs, and what
 * happens when lists change during an update. The shine at the end runs on Clock instead of the
 * stamp.
 */
#include "platform/Clock.h"
#include "resource/Effect.h"
#include "resource/FrameStopEffect.h"
#include "resource/ShiningEffect.h"
#include "resource/UnitManager.h"
#include "shell/GameConfig.h"
#include "support/Rig.h"

namespace {

// Gives each test ten frames that any number of effects share, and a holder to show them in.
struct Effects : testing::Test {
    Effects() {
        // Frame i sits at (i, -i), or at (100 + i, -i) when mirrored, so a position tells both the
        // frame and the direction.
        for (double i = 0; i < 10; ++i) frames->frames.push_back({make<Image>(2, 2), i, -i, 100 + i, -i});
    }
    Ref<Effect> newEffect() {
        auto effect = make<Effect>(holder);
        effect->setSource(frames);
        return effect;
    }
    // The stamp has to be set before the update, which reads the time from it.
    void tickAt(double stamp) {
        GameConfig::stamp = stamp;
        clock->update();
    }

    UnitManager* clock = UnitManager::getInstance();
    Ref<Sprite> holder = make<Sprite>();
    Ref<FrameList> frames = make<FrameList>();
    int completions = 0;
    Callback<> count{forever, [this] { ++completions; }};
};

TEST_F(Effects, FramesFollowTheStampUntilThePassIsOver) {
    const auto effect = newEffect();
    effect->setOffsetPostion(10, 20);
    effect->show();
    tickAt(630);
    // At the default 70 ms a frame, 630 / 70 = 9, and frame 9 adds (9, -9) to the offset (10, 20).
    EXPECT_EQ(effect->position(), (Point{19, 11}));
    effect->setDirection(-1);
    tickAt(699);
    EXPECT_EQ(std::pair(effect->x(), effect->scaleX()), std::pair(119.0, -1.0));
    // 700 / 70 would be frame 10, one past the last; the last frame stays until the stamp exceeds
    // the length of the pass.
    tickAt(700);
    EXPECT_EQ(effect->image(), frames->frames[9].data);
    tickAt(701);
    EXPECT_FALSE(effect->image() || effect->parent());
}

TEST_F(Effects, AFrameStopFreezesEvenWhenASlowFrameSkipsIt) {
    const auto effect = make<FrameStopEffect>(holder);
    effect->setSource(frames);
    const auto play = [&](double firstStep) {
        effect->show(1, Effect::onTop, 10);
        tickAt(GameConfig::stamp + firstStep);
        tickAt(GameConfig::stamp + 500);
    };
    // The pass lasts 10 * 10 = 100 ms: 90 lands on frame 9, while 101 is already past the end and
    // must still stop there.
    for (const double firstStep : {90, 101}) {
        effect->stopAtFrame(9, count);
        // A negative frame leaves the stop set before it in place.
        effect->stopAtFrame(-1);
        play(firstStep);
        EXPECT_TRUE(effect->parent() && effect->image() == frames->frames[9].data);
        effect->dispose();
    }
    play(90);
    EXPECT_FALSE(effect->parent()) << "disposing forgets the stop frame";
    // Frame 11 does not exist in a list of ten, so the effect runs out as usual and its stop
    // callback stays uncalled.
    effect->stopAtFrame(11, count);
    play(100);
    EXPECT_FALSE(effect->parent());
    EXPECT_EQ(completions, 2);
}

TEST_F(Effects, CountedPassesCallBackOnceThoughNobodyHoldsTheEffect) {
    // No Ref is kept here, so the effects must live on by themselves. Both 1 and -1 mean a single
    // pass, and 0 repeats without end.
    for (const int loops : {1, -1, 3, 0}) newEffect()->show(loops, 0, 10, count);
    // A pass takes 100 ms: after 101 ms the two single passes are over, and after 303 ms the
    // triple one.
    for (const int expected : {2, 2, 3, 3}) {
        tickAt(GameConfig::stamp + 101);
        EXPECT_EQ(completions, expected);
    }
    ASSERT_EQ(holder->numChildren(), 1);

    const Weak<Node> endless = holder->childAt(0);
    holder = nullptr;
    tickAt(1000);
    Object::collect();
    EXPECT_FALSE(endless) << "it must not outlive its container";
}

TEST_F(Effects, ARestartedEffectEndsAtOneDisposeWithoutItsCallback) {
    const auto effect = newEffect();
    // The second show() must not enter the effect twice, or one dispose() would leave it running.
    for (int i = 0; i < 2; ++i) effect->show(0, -1, 70, count);
    effect->dispose();
    tickAt(100);
    EXPECT_FALSE(effect->image());
    // Started at stamp 100, the pass is over at 800. The callback's show() does not keep the
    // effect in its parent beyond this tick.
    effect->show(1, -1, 70, {forever, [&] { effect->show(); }});
    tickAt(1000);
    EXPECT_FALSE(effect->parent());
    EXPECT_EQ(completions, 0);
    // With true, dispose() also empties the frame list, which other effects may share.
    effect->dispose(true);
    EXPECT_EQ(frames->size(), 0);
}

TEST_F(Effects, ACallbackMayEndAndStartOthersWithinThePass) {
    const auto earlier = newEffect(), ending = newEffect(), removed = newEffect(), next = newEffect(),
               added = newEffect();
    earlier->show();
    // Ends after 10 ms, so its callback changes the set of running effects in the middle of the
    // update, on both sides of its own place.
    ending->show(1, -1, 1, {forever, [&] {
                                earlier->dispose();
                                removed->dispose();
                                added->show();
                            }});
    removed->show();
    next->show();
    tickAt(150);
    // The removed effect is not advanced any more, and its neighbour is not skipped: 150 / 70
    // gives frame 2.
    EXPECT_EQ(std::pair(removed->frame(), next->frame()), std::pair(0, 2));
    EXPECT_TRUE(added->image());
}

struct Figure final : Sprite, IBattleUnit {
    void update() override { ++updates; }
    // Leaves the manager from within dispose(), so a loop there that disposes roles has its list
    // changed under it.
    void dispose() override { UnitManager::getInstance()->removeRole(this); }
    int updates = 0;
};

struct Car final : Sprite, IStreetUnit {
    void update() override { ++updates; }
    // Likewise takes the car off the manager's list as its move ends; the test has seven cars,
    // enough to expose a loop that skips neighbours.
    void moveEnd() override { UnitManager::getInstance()->removeCarEffect(this); }
    int updates = 0;
};

TEST_F(Effects, FiguresMoveOnlyInTheirScenesAndABattlesEndSparesLastingEffects) {
    using Scene = UnitManager::Scene;
    const auto role = make<Figure>(), runner = make<Figure>();
    const auto car = holder->add(make<Car>());
    clock->addRole(role);
    clock->addTuituRunner(runner);
    clock->addCarEffect(car);
    for (int i = 0; i < 6; ++i) clock->addCarEffect(holder->add(make<Car>()));
    for (const Scene scene : {Scene::Still, Scene::Figures, Scene::CompanyMap}) {
        clock->shownScene = {forever, [=] { return scene; }};
        clock->update();
        EXPECT_EQ(clock->subCompanyShow, scene == Scene::CompanyMap);
    }
    for (const bool disposable : {true, true, false}) newEffect()->show(0, -1, 70, {}, disposable);
    clock->dispose();
    clock->removeAllCarEffect();
    clock->update();
    EXPECT_EQ(std::tuple(role->updates, runner->updates, car->updates), std::tuple(2, 3, 1));
    // Of seven cars and three effects in the holder, only the effect shown as not disposable is
    // left.
    EXPECT_EQ(holder->numChildren(), 1);
}

TEST_F(Effects, AShinePulsesUntilItIsStopped) {
    ShiningEffect::getInstance()->start(holder);
    const auto alphaAfter = [&](int milliseconds) {
        Clock::advance(milliseconds);
        return std::get<GlowFilter>(holder->filters().at(0)).alpha;
    };
    EXPECT_GT(alphaAfter(1230), 0.9);
    EXPECT_LT(alphaAfter(620), 0.1);
    EXPECT_GT(alphaAfter(620), 0.9);
    ShiningEffect::getInstance()->stopPlay(holder);
    // Leaves time for a pulse that was still running to put the glow back.
    Clock::advance(2000);
    EXPECT_TRUE(holder->filters().empty());
}

}  // namespace
