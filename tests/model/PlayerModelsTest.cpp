/*
 * Checks the models behind the main buttons, constants, guide, talks, quests, activities, arena
 * and friends, each opened for editing with a ModelWriter. Small makers fill in the fields that
 * the tests look at; the tests set whole lists, update single records and read back orders, counts
 * and lookups. Platform, screen and configuration are global, so a test that depends on them sets
 * them first. The take calls hand a thing out and remove it, which is why their order matters.
 */
#include "Heard.h"
#include "model/ActivityModelLocator.h"
#include "model/CommerceActivityModelLocator.h"
#include "model/FriendModelLocator.h"
#include "model/GuideModelLocator.h"
#include "model/JingJiChangModelLocator.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "model/QuestModelLocator.h"
#include "model/TalkModelLocator.h"
#include "net/message/s2c/ArenaGCMessage.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/HudEvents.h"
#include "support/MeasuredDevice.h"

namespace {

Ref<OpenedFuncInfoData> function(int id, int num) {
    auto record = make<OpenedFuncInfoData>();
    record->id = id;
    record->num = num;
    return record;
}

Ref<QuestData> quest(int id, s8 canCollect, s8 canAccept = 0) {
    auto record = make<QuestData>();
    record->questId = id;
    record->uuid = std::to_string(id);
    record->finishBtnEnable = canCollect;
    record->acceptBtnEnable = canAccept;
    return record;
}

Ref<GuideStepInfoData> step(s16 scaling, int autoCommit = 0) {
    auto record = make<GuideStepInfoData>();
    // An odd number, so that scaling by 1.5 gives 151.5 and the cut to 151 shows, while 2 gives
    // 202.
    record->operationalPosX = record->operationalPosY = record->operationalWidth = record->operationalHeight = 101;
    // The border thickness field carries the way of scaling, not a width.
    record->operationalBorderThickness = scaling;
    record->autoCommit = autoCommit;
    return record;
}

Ref<ActivityInfoData> activity(int id, int state) {
    auto record = make<ActivityInfoData>();
    record->activityId = id;
    record->state = state;
    return record;
}

}  // namespace

TEST(PlayerData, ButtonsAreFilteredAndTheFirstOfANumberWins) {
    using namespace MainFuncButtonType;
    auto* player = PlayerDataLocator::edit(ModelWriter());
    EXPECT_EQ(player->getUpButtonMaxNum(), 20);
    EXPECT_EQ(player->getDownButtonMaxNum(), 1);

    GameConfig::showVip = 0;
    // Number 25 comes twice and RIDE, the first, keeps it. FRIEND, COLLECT_PRIZE and
    // YUN_YING_ACTIVE have higher numbers, yet the largest upper number stays 25.
    player->setHasOpenMainButton({function(BAG, 12), function(RIDE, 25), function(HUHANG, 25), function(FRIEND, 81),
                                  function(COLLECT_PRIZE, 30), function(YUN_YING_ACTIVE, 31)});
    EXPECT_EQ(player->hasOpenMainButton().at(25)->id, RIDE);
    EXPECT_EQ(player->getUpButtonMaxNum(), 25);
    EXPECT_EQ(player->getDownButtonMaxNum(), 12);

    const auto fresh = function(BUZHEN, 5);
    // Of these four pushes two end up waiting. They are taken from the front, fresh first, and a
    // third take gives null.
    for (const auto& record : {fresh, fresh, function(BUZHEN, 5), function(BAG, 12)}) player->pushOneMainButton(record);
    EXPECT_EQ(player->getAddMainButtonLen(), 2);
    EXPECT_EQ(player->takeOneMainButton(), fresh.get());
    EXPECT_TRUE(player->takeOneMainButton());
    EXPECT_FALSE(player->takeOneMainButton());
}

TEST(PlayerData, ANewListOfConstantsReplacesTheOld) {
    auto* player = PlayerDataLocator::edit(ModelWriter());
    player->setConstantDic({{8001, "12"}, {9002, "x"}});
    EXPECT_EQ(GameConfig::MAX_VIP_LEVEL, 12);
    // 9002 comes twice and the later value holds. 8001 is gone from the list, so MAX_VIP_LEVEL
    // falls back to 0 instead of keeping 12.
    player->setConstantDic({{9002, "5"}, {9002, "30"}});
    EXPECT_EQ(GameConfig::MAX_VIP_LEVEL, 0);
    EXPECT_EQ(GameConfig::DAILY_TASK_SHOW_LEVEL, 30);
    EXPECT_FALSE(player->getConstantValue(8001));
}

TEST(Guide, OnAndroidAStepIsScaledAsItAsks) {
    GameConfig::platform = "android";
    MeasuredDevice::measureNarrowScreen(1.5, 2);
    auto* guide = GuideModelLocator::edit(ModelWriter());
    guide->setCurrentShowGuide(1, 1, {step(0), step(2), step(3), step(1)});
    // Position x, position y and height per step. Scaling 0 stretches x by 1.5 and both y and
    // height by 2; 2 leaves y alone, 3 stretches only y, and 1 nothing.
    for (const auto& expected : {std::array{151, 202, 202}, {151, 101, 202}, {101, 202, 101}, {101, 101, 101}}) {
        const auto taken = guide->takeNextGuideStep();
        EXPECT_EQ((std::array<int, 3>{taken->operationalPosX, taken->operationalPosY, taken->operationalHeight}),
                  expected);
    }
    EXPECT_FALSE(guide->takeNextGuideStep());
    // With the steps used up there is no area left to hit.
    EXPECT_FALSE(guide->getClickOperationArea(10, 10));
}

TEST(Guide, TapsCountInTheOperationAreaAndOnSkip) {
    GameConfig::platform = "ipad";
    auto* guide = GuideModelLocator::edit(ModelWriter());
    guide->setCurrentShowGuide(1, 1, {step(0), step(0, GuideAutoCommit::tapStays)});
    guide->takeNextGuideStep();
    // The step is not scaled here, so its area runs from 101 to 202 both ways.
    EXPECT_TRUE(guide->getClickOperationArea(150, 150));
    // Outside the operation area but on the skip control; 90, 30 hits neither.
    EXPECT_TRUE(guide->getClickOperationArea(10, 10));
    EXPECT_FALSE(guide->getClickOperationArea(90, 30));
    guide->takeNextGuideStep();
    // A step with tapStays does not take the tap as a click, although the next call still finds it
    // inside the area.
    EXPECT_FALSE(guide->getClickOperationArea(150, 150));
    EXPECT_TRUE(guide->getClickCanOperationArea(150, 150));
}

TEST(Talk, ADialogueIsHandedOutOnce) {
    auto* talk = TalkModelLocator::edit(ModelWriter());
    talk->setTalkList(TalkType::FIGHT_BEFORE, {{}, {}});
    EXPECT_FALSE(talk->haveFightEndTalk());
    EXPECT_EQ(talk->takeBeforeFightTalk().size(), 2u);
    EXPECT_FALSE(talk->haveBeforeFightTalk());
    // Taking again is allowed and gives an empty list, so a caller need not ask first.
    EXPECT_THAT(talk->takeBeforeFightTalk(), IsEmpty());
}

TEST(Quests, CollectableOnesComeFirstAndOnlyAChangeIsAnnounced) {
    Heard heard;
    heard.listen(ApplicationCMD::CURRENT_QUEST_FINISH_NUM_CHANGE, "collect");
    auto* quests = QuestModelLocator::edit(ModelWriter());
    quests->setQuestDictionary({quest(1, 0), quest(2, 0), quest(3, 1)});
    quests->setDailyQuestDictionary(0, 2, 5, {quest(7, 0, 1), quest(8, 0), quest(9, 1)});
    quests->updateOneQuest(quest(4, 0));
    EXPECT_THAT(quests->questIdArr(), ElementsAre(3, 1, 2, 4));
    // 9 can be collected and leads; 7, which can still be accepted, comes last, behind 8 with
    // neither flag.
    EXPECT_THAT(quests->dailyQuestIdArr(), ElementsAre("9", "8", "7"));

    quests->delOneQuest(3);
    quests->delOneQuest(99);
    // 3 and 9 were collectable, so one is left. Removing the unknown 99 changes no number and
    // stays silent.
    EXPECT_THAT(heard.take(), ElementsAre("collect 1"));
    quests->updateDailyOneQuest(quest(9, 0));
    EXPECT_THAT(heard.take(), ElementsAre("collect 0"));

    quests->clear();
    EXPECT_EQ(quests->questNumber() + quests->dailyQuestNumber(), 0);
    // clear empties both lists but keeps this number, the 5 given with the daily quests.
    EXPECT_EQ(quests->maxCount, 5);
}

TEST(Activities, APhoneKeepsOnlyItsEventsAndAnUpdateAddsNone) {
    auto* events = ActivityModelLocator::edit(ModelWriter());
    events->listOnly(ActivityModelLocator::openedOnIOSActivityId);
    events->setActivityArray({activity(1, 0), activity(5, 1), activity(6, 3)});
    // Three records went in and two stay: an update changes a listed activity but does not add one
    // that the list left out.
    events->updateOneActivity(activity(5, 1));
    EXPECT_EQ(events->activityArr().size(), 2u);
    EXPECT_FALSE(events->showOrHideMainSceneActivityEffect());
    // State 2 turns the effect on; the 3 that this activity had before did not.
    events->updateOneActivity(activity(6, 2));
    EXPECT_TRUE(events->showOrHideMainSceneActivityEffect());

    auto* chamber = CommerceActivityModelLocator::edit(ModelWriter());
    chamber->setActivityArray({{.activityId = 5}});
    chamber->updateOneActivity({.activityId = 5, .state = 1});
    EXPECT_EQ(chamber->getOneActivity(5)->state, 1);
    EXPECT_FALSE(chamber->getOneActivity(6));
}

TEST(Arena, OpponentsAreSortedAndARankBeyondThePrizesHasNone) {
    auto* arena = JingJiChangModelLocator::edit(ModelWriter());
    arena->setMyInfoAndDuishouList({.opponents = {{.arenaRank = 57}, {.arenaRank = 12}, {.arenaRank = 300}}});
    EXPECT_EQ(arena->getDuiShouList().front().arenaRank, 12);
    arena->setBonusList({{900}, {500}});
    // Ranks count from 1, so rank 2 is the second prize; 0 and 3 lie outside the list of two and
    // have none.
    EXPECT_EQ(arena->bonusOfRank(2)->money, 500);
    EXPECT_FALSE(arena->bonusOfRank(0));
    EXPECT_FALSE(arena->bonusOfRank(3));
}

TEST(Friends, AChatKeepsItsNewestLinesAndPartnersWaitOnce) {
    auto* friends = FriendModelLocator::edit(ModelWriter());
    // Stores 10001 lines, one more than a chat keeps, so that line "0" has to go.
    for (int line = 0; line <= 10000; ++line) friends->saveMsgById(Long(1), {std::to_string(line)}, "Ann", line);
    EXPECT_EQ(friends->getMsgById(Long(1)).size(), 10000u);
    EXPECT_EQ(friends->getMsgById(Long(1)).front().text, "1");
    EXPECT_EQ(friends->getFriendMsgById(Long(1))->level, 10000);

    // Long(1, 1) and Long(1) share their first argument, so comparing that alone would merge two
    // partners. The second Long(1) finds the first still waiting and is not queued again.
    for (const Long partner : {Long(1), Long(1, 1), Long(1)}) friends->addOneNewMessage(partner);
    EXPECT_EQ(friends->takeUnread(), Long(1));
    EXPECT_EQ(friends->takeUnread(), Long(1, 1));
    EXPECT_FALSE(friends->takeUnread());
}

TEST(Friends, TheySurviveASceneChangeButDoNotPassToTheNextRole) {
    auto* friends = FriendModelLocator::edit(ModelWriter());
    const auto ann = make<RelationInfoData>();
    ann->charId = Long(1);
    friends->addOneFriend(ann);
    friends->saveMsgById(Long(1), {"private"}, "Ann", 3);
    friends->addOneNewMessage(Long(1));
    const auto held = [&] {
        // One number per store: unread messages, lines of the chat, the partner's record and the
        // friends. The cast gives the bool the type of the sizes, since std::array deduces a
        // single element type.
        return std::array{friends->getAllFriendsMsg().size(), friends->getMsgById(Long(1)).size(),
                          std::size_t(friends->getFriendMsgById(Long(1)).has_value()), friends->friendArr().size()};
    };
    friends->clear();
    EXPECT_THAT(held(), testing::Each(1u));
    // Unlike clear, this drops all four, so the next role cannot see the private lines of the
    // last.
    friends->forgetRole();
    EXPECT_THAT(held(), testing::Each(0u));
}
