/*
 * Tests the learning zones by themselves, placed on the windows layer instead of reached by taps.
 * The tests hand data to a zone, tap its buttons and compare the frames sent. The server stays
 * silent, so a zone changes only through what a test gives it or pushes to the player. The last
 * test needs no game: it drives LearnCDItem by a clock of its own.
 */
#include "Staff.h"
#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/DropDownMenu.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "support/game/Launch.h"
#include "view/common/items/CDButton.h"
#include "view/cultivation/zones/LearnCDItem.h"
#include "view/cultivation/zones/LearningZone.h"
#include "view/cultivation/zones/PreLearnZone.h"

namespace {

using testing::IsEmpty;

/// A zone by itself, before a server that does not answer.
struct LearningZones : testing::TestWithParam<std::string>, Staff {
    LearningZones() : Staff(GetParam()) {
        employ(2);
        player.server().silenceAll();
    }

    bool phone() const { return GetParam() == "android"; }
    // The phone and tablet zones are different types. Both arms are turned into Ref<Base> so that
    // the conditional has one type and the tests can use either zone through its base.
    template <class Base, class Phone, class Tablet>
    Ref<Base> show() {
        return worldLayer(WorldLayer::Windows)
            .add(phone() ? Ref<Base>(make<Phone>()) : Ref<Base>(make<Tablet>()), {20, 200});
    }
};

TEST_P(LearningZones, TrainNamesTheChosenDurationWhileThereIsOne) {
    player.receive(gc::GC_UPDATE_TIPS_INFO{{7687, "First hint<br/>Second hint"}});
    const auto zone = show<PreLearnZoneBase, PreLearnZone, WebPreLearnZone>();
    zone->setData(secretary(0), {{11, 2, 2, 5}, {12, 8, 2, 20}});
    EXPECT_THAT(player.texts(), testing::Contains(testing::HasSubstr("Cost 20 Gold")));
    // The tip's two parts, split at the break, show one at a time, and on the phone only.
    EXPECT_EQ(player.sees("First hint"), phone());
    EXPECT_FALSE(player.sees("Second hint"));
    player.tap(player.all<CheckBox>().back());

    zone->setData(secretary(1), {{11, 2, 2, 5}, {12, 8, 2, 20}});
    player.tap(zone->learnBtn.get());
    // The duration ticked for the first secretary still holds for the second: c is 12, the id of
    // the eight-hour entry.
    EXPECT_EQ(player.sent(), frames({{3803, "0000000000000002 0000000c 00000001"}}));

    // Duration 12 is no longer offered. The zone does not fall back to 11, so the tap below sends
    // nothing.
    zone->setData(secretary(1), {{11, 2, 2, 5}});
    EXPECT_EQ(player.sees("Second hint"), phone());
    player.tap(zone->learnBtn.get());
    EXPECT_THAT(player.sent(), IsEmpty());
}

TEST_P(LearningZones, AModeIsAskedForByItsPlaceAndTheSpeedUpFollowsItsState) {
    const auto zone = show<LearningZoneBase, LearningZone, WebLearningZone>();
    TrainingSecretaryInfoData learning;
    learning.modeString = "Steady";
    zone->setData(secretary(0), learning, 50, 400);
    // setData alone sends this request, before any tap.
    EXPECT_EQ(player.sent(), frames({{3808, "0000000000000001"}}));
    // 3725999 ms is 1 h 2 min 5.999 s; the rest of a second is cut off, not rounded up.
    zone->setRunningTime(3725999);
    EXPECT_TRUE(player.sees("01:02:05"));

    zone->setModelList(Long(1), {{7, "Steady"}, {9, "Intense"}});
    player.tap("Steady");
    player.tap("Intense");
    // Intense is asked for as 2, its place in the list, and not as its id 9.
    EXPECT_EQ(player.sent(), frames({{3810, "0000000000000001 00000002"}}));
    // The label keeps the old mode, as no answer has confirmed the new one.
    EXPECT_EQ(player.all<DropDownMenu>().back()->defaultButton->label(), "Steady");

    // One button makes three different requests, depending on state: 3805 at first, 3812 once
    // isTrainLevelUp is set, and 1808 while waiting time is left. Stop then adds 3804, and the
    // frames are compared in this order.
    player.tap(zone->tufeiBtn.get());
    PlayerDataLocator::edit(ModelWriter())->isTrainLevelUp = 1;
    player.tap(zone->tufeiBtn.get());
    zone->tufeiLeftTime(90000);
    player.tap(zone->tufeiBtn.get());
    player.tap("Stop");
    EXPECT_EQ(player.sent(), frames({{3805, "0000000000000001"},
                                     {3812, "0000000000000001"},
                                     {1808, "00000005 00000000"},
                                     {3804, "0000000000000001"}}));
}

TEST_P(LearningZones, EveryZoneFollowsTheSpeedUpWaitToItsEnd) {
    const auto first = show<LearningZoneBase, LearningZone, WebLearningZone>();
    const auto second = show<LearningZoneBase, LearningZone, WebLearningZone>();
    const auto wait = make<CdQueueInfoData>();
    wait->cdTypeInt = CDType::SECRETARY_TUFEI;
    wait->currTimeDiff = 3000;
    wait->opened = 1;
    // One update must reach both zones. The wait is 3000 ms: after 1.5 s both still count, and
    // after 4.5 s both have ended.
    player.receive(gc::GC_HUMAN_CD_QUEUE_UPDATE{{wait}});
    player.wait(1500ms);
    EXPECT_TRUE(first->tufeiBtn->counting());
    EXPECT_TRUE(second->tufeiBtn->counting());
    player.wait(3s);
    EXPECT_FALSE(first->tufeiBtn->counting());
    EXPECT_FALSE(second->tufeiBtn->counting());
}

INSTANTIATE_TEST_SUITE_P(, LearningZones, bothTrees);

TEST(LearnCDItem, ReportsEachEndedTimeOneTickLaterAndThenStops) {
    int reports = 0, now = 0;
    // Each tick moves the clock just past one second.
    const auto tick = [&] { CDManager::run(now += 1001); };
    const auto item = make<LearnCDItem>(Callback<>{forever, [&] { ++reports; }});
    item->setData({{Long(1), 9000}});
    // Replaces the first list, so the 9000 given to id 1 no longer counts. Ids 1 and 2 run out
    // within the first tick but are reported only on the second.
    item->setData({{Long(1), 1}, {Long(2), 1000}, {Long(3), 9000}});
    tick();
    EXPECT_EQ(reports, 0);
    tick();
    tick();
    EXPECT_EQ(reports, 2);
    // Three ticks have passed, yet only 2000 of the 9000 ms are taken off.
    EXPECT_EQ(item->times().back().currTimeDiff, 7000);

    // A time that is already over is reported at once, without a tick.
    item->setData({{Long(1), 0}});
    EXPECT_EQ(reports, 3);
}

}  // namespace
