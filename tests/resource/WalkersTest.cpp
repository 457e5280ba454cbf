/*
 * Moves the runner and the passers-by over a map with a hand-driven clock and checks their
 * positions, models and end callbacks. tick advances the shared GameConfig::stamp and calls
 * UnitManager::update, which moves the registered figures according to the time passed. Fades run
 * on the Driver's time instead, so tests that expect one also wait there. The fixture's ends
 * counter collects the callbacks, and a path has to be given with start before any walking.
 */
#include "resource/PathProxy.h"
#include "resource/figures/Passanger.h"
#include "resource/figures/Runner.h"
#include "resource/tables/RoleTables.h"
#include "shell/GameConfig.h"
#include "support/ResourceServer.h"
#include "support/Rig.h"

namespace {

using namespace ActionType;

struct Walkers : WithResourceServer {
    Walkers() {
        clock->shownScene = {forever, [] { return UnitManager::Scene::CompanyMap; }};
    }

    // The time is per update: tick(100, 3) makes three updates of 100 ms, not one of 300. tick(0)
    // updates without letting time pass.
    void tick(double milliseconds, int times = 1) {
        while (times-- > 0) {
            GameConfig::stamp += milliseconds;
            clock->update();
        }
    }
    Ref<Runner> newRunner() {
        const auto runner = make<Runner>(map);
        runner->configRole(PassangerConfigData::getPassangerData("1910"));
        runner->gotoAndPlay(RUN);
        clock->addTuituRunner(runner);
        return runner;
    }
    Ref<Passanger> newPassanger(std::vector<Point> path) {
        const auto walker = make<Passanger>(map);
        walker->start(path, {1010, 1011}, {forever, [this] { ++ends; }});
        walker->gotoAndPlay(RUN);
        clock->addPassanger(walker);
        return walker;
    }

    UnitManager* clock = UnitManager::getInstance();
    Ref<Sprite> map = make<Sprite>();
    int ends = 0;
};

TEST_F(Walkers, TheRunnerFollowsItsPathAndReportsOnceJustShortOfTheEnd) {
    const auto runner = newRunner();
    Point reported;
    runner->moveListener = {forever, [&](double x, double y) { reported = {x, y}; }};
    // The third number of a point becomes currentIndex while the runner heads for it. The second
    // point equals the first, which makes a leg of no length.
    runner->start({{240, 0, 4}, {240, 0, 5}, {240, 120, 6}}, Runner::models, {forever, [&] { ++ends; }});
    tick(1000);
    // The runner covers 120 pixels in a second, half of the first leg.
    EXPECT_EQ(std::pair(reported, runner->currentIndex), std::pair(Point{120, 0}, 4));
    tick(1001);
    tick(0);
    EXPECT_EQ(std::pair(reported, runner->currentIndex), std::pair(Point{240, 0}, 6)) << "an empty leg ends at once";
    // After 950 ms the runner has done about 114 of the last 120 pixels, and 10 ms later about
    // 115. The end is reported in between, before it arrives, and the later updates carry it to
    // the end without a second report.
    tick(950);
    EXPECT_EQ(ends, 0);
    tick(10);
    EXPECT_EQ(ends, 1);
    tick(100, 3);
    EXPECT_EQ(std::pair(reported, ends), std::pair(Point{240, 120}, 1));

    // An empty path makes the runner stand and does not call back.
    runner->start({}, Runner::models, {forever, [&] { ++ends; }});
    tick(100);
    EXPECT_EQ(std::pair(runner->currentAction(), ends), std::pair(STAND, 1));
}

TEST_F(Walkers, APathThatEndsWhereTheRunnerStandsIsWalkedWhole) {
    const auto runner = newRunner();
    runner->start({{120, 0, 1}, {0, 0, 0}}, Runner::models, {forever, [&] { ++ends; }});
    // The distance to the last point is 0 here, so nearness to it may count only on the last leg.
    // Otherwise the walk would end before it began.
    tick(0);
    EXPECT_EQ(ends, 0) << "it stands on the last point, with the way round still to go";
    tick(1001);
    EXPECT_EQ(std::pair(runner->position(), runner->currentIndex), std::pair(Point{120, 0}, 0));
    tick(950);
    EXPECT_EQ(ends, 0);
    tick(10);
    EXPECT_EQ(ends, 1);
}

TEST_F(Walkers, TheRunnerCheersTwiceAndThenStands) {
    const auto runner = newRunner();
    runner->gotoAndPlay(HAPPY, {forever, [&] { ++ends; }}, 2);
    // Two cheers take 18 updates of 100 ms: after 17 the runner is still cheering, and the next
    // one makes it stand.
    tick(100, 17);
    EXPECT_EQ(std::pair(runner->currentAction(), ends), std::pair(HAPPY, 0));
    tick(100);
    EXPECT_EQ(runner->currentAction(), STAND);
    // The further updates show that the callback is not repeated while the runner stands.
    tick(100, 30);
    EXPECT_EQ(ends, 1);
}

TEST_F(Walkers, TheWayOfALegChoosesModelAndMirroring) {
    constexpr int front = 3, back = 4, standing = 5;  // told apart by their widths
    for (const auto& [sheet, width] : {std::pair{"19105", front}, {"19115", back}, {"19100", standing}})
        serve(PathProxy::getPassangerPath(sheet), sheetFile(Image(width * 7, 2), width, 2));
    const auto runner = newRunner();
    // Gives the width of the shown frame, negative when mirrored: -4 is the back sheet mirrored.
    // Sheets arrive from the server, so settle stands between two ticks and the second can show
    // what was loaded.
    const auto look = [&] {
        tick(200);
        settle();
        tick(200);
        return runner->childAt(0)->width() * runner->childAt(0)->scaleX();
    };
    const std::pair<Point, int> cases[] = {{{99, 99}, front},  {{-99, -99}, -back}, {{-99, 99}, -front},
                                           {{99, 0}, back},    {{-99, 0}, -front},  {{0, 99}, -back},
                                           {{0, -99}, -front}, {{99, -99}, back}};
    for (const auto& [to, expected] : cases) {
        // A leg's direction is measured from where the runner stands, so what is left of the
        // previous case would turn this one.
        runner->setPosition({});
        runner->start({{to.x, to.y}}, Runner::models);
        EXPECT_EQ(look(), expected) << to.x << ", " << to.y;
    }
    runner->gotoAndPlay(STAND);
    EXPECT_EQ(look(), standing);
}

TEST_F(Walkers, APasserByStepsEveryFourthUpdateAndFadesAtTheEnd) {
    const auto walker = newPassanger({{10, 10}, {310, 10}, {310, 70}});
    tick(1000, 4);
    EXPECT_EQ(walker->x(), 10);
    tick(1000, 4);
    // The first step comes with the fifth update and covers all 5 seconds since the start: at 6
    // pixels a second that is 30. The next comes with the ninth and adds 4 seconds, or 24 pixels.
    EXPECT_EQ(walker->x(), 40);
    tick(1000);
    EXPECT_EQ(walker->x(), 64);
    // The step in here spans 240 seconds, enough for 1440 pixels, but it stops at the corner and
    // does not spill into the next leg.
    tick(60'000, 4);
    EXPECT_EQ(walker->position(), (Point{310, 10})) << "a long time on another screen does not carry it off its path";
    // Ten seconds are just enough for the last leg of 60 pixels.
    tick(2500, 4);
    Driver().wait(200ms);
    EXPECT_EQ(std::pair(walker->alpha(), ends), std::pair(0.0, 1));

    // The fade left alpha at 0, so a new start has to restore it as well as the position.
    walker->start(walker->orignPath, {1010, 1011});
    EXPECT_EQ(std::pair(walker->alpha(), walker->position()), std::pair(1.0, Point{10, 10}));
}

TEST_F(Walkers, APasserByEndsWithoutALegOffTheMapAndWhenTheMapIsCleared) {
    const auto idle = newPassanger({{5, 5}}), leaving = newPassanger({{5, 5}, {-600, 5}});
    const auto strolling = newPassanger({{5, 5}, {600, 5}});
    // The fifth update brings the first step of 30 pixels, which takes the leaving walker from x =
    // 5 to -25. The idle one has a single point and so nowhere to walk.
    tick(1000, 5);
    Driver().wait(200ms);
    EXPECT_EQ(std::pair(ends, strolling->alpha()), std::pair(2, 1.0));
    clock->removePassanger(idle);
    clock->removeAllPassanger();
    Driver().wait(200ms);
    // Clearing the map ends the strolling walker. The two that had already ended do not report
    // again.
    EXPECT_EQ(ends, 3);
}

}  // namespace
