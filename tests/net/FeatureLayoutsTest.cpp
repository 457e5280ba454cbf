// The battle, social and shop layouts that are easy to get wrong, against bytes that our own writer had no part in.

#include <gmock/gmock.h>

#include "net/message/s2c/AddressbookGCMessage.h"
#include "net/message/s2c/ArenaGCMessage.h"
#include "net/message/s2c/BattleGCMessage.h"
#include "net/message/s2c/BosswarGCMessage.h"
#include "net/message/s2c/FirstrechargeGCMessage.h"
#include "net/message/s2c/MissionGCMessage.h"
#include "net/message/s2c/MultimissionGCMessage.h"
#include "net/message/s2c/RelationGCMessage.h"
#include "net/message/s2c/RushportGCMessage.h"
#include "net/message/s2c/ShopGCMessage.h"
#include "net/message/s2c/SiliconvalleyroadGCMessage.h"
#include "net/message/s2c/SkyscraperGCMessage.h"
#include "net/message/s2c/TvtwarGCMessage.h"
#include "support/Hex.h"

using std::tuple;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The high half of the Long is 1 and the low half 2, which is theId.
const std::string id = " 00000001 00000002 ";
constexpr Long theId(1, 2);

/// The template form of an item named "Pen" with enhance level 5 and no attributes.
const std::string pen =
    " 0000 0003 'Pen' 0000 0000 0000 0000 00000000 0000 0000 0000 0000 0000 0000 0000"
    " 00000000 00000000 0000 0000 00000000 00000000 0005 0000 0000 0000 ";

// The name stands near the start of the template and the enhance level is its last number before
// the attribute lists, so these two show that the item was read from end to end.
bool isPen(const CommonItem* item) { return item->name == "Pen" && item->enhanceLevel == 5; }

}  // namespace

TEST(GroupBattleLayout, ATeamHoldsItsPrizesBeforeItsCounters) {
    // The prize list, one entry of kind 2 and 500 money (1F4), stands in the middle of the team,
    // before the counters 3, 2 and 1. The missions follow after the last team with a count of
    // their own.
    const auto panel = decodeHex<gc::GC_TEAM_PANNEL>(
        "00000001 00000007 0001" + id +
        "0002 'Al' 0000001E 0003 'Bay' 0001 00000002 000001F4 00000003 00000002 00000001  0001 00000007 0003 'Bay'");
    const MissionTeamInfo& team = panel.teams.at(0);
    EXPECT_EQ(tuple(panel.state, panel.selectedMissionId, panel.missions.at(0).missionId), tuple(1, 7, 7));
    EXPECT_EQ(tuple(team.teamId, team.leadName, team.missionLevel, team.moneyPirzeList.at(0).moneyNum, team.positionNum,
                    team.teamMateNum, team.teamStatus),
              tuple(theId, "Al", 30, 500, 3, 2, 1));
}

TEST(GroupBattleLayout, AllFiveCountsAreSignedAndANegativeOneMeansNone) {
    // 8000 is -32768 and FFFF is -1. Both leave their list empty and take nothing more from the
    // bytes, unlike the item count of a bag, which is unsigned.
    const auto panel = decodeHex<gc::GC_TEAM_PANNEL>("00000001 00000007 8000 FFFF");
    EXPECT_THAT(panel.teams, IsEmpty());
    EXPECT_THAT(panel.missions, IsEmpty());
    // Here the negative count is that of the prizes inside a team. The counters behind it must
    // still be read from the right place, as must the text and the flag behind the counts in the
    // next two messages.
    EXPECT_EQ(decodeHex<MissionTeamInfo>(id + "0000 00000000 0000 FFFF 00000003 00000002 00000001").positionNum, 3);
    EXPECT_EQ(decodeHex<gc::GC_CREATE_TEAM_PANNEL>("FFFE 0002 'Hi'").info, "Hi");
    EXPECT_EQ(decodeHex<gc::GC_IN_TEAM_PANNEL>("8001 00000001").autoStart, 1);
}

TEST(DiceLayout, AThrowsDieIsNoneAFaceToRollOrANumberOffTheDieThatPicturesFaceOne) {
    struct Case {
        const char* number;
        bool thrown;
        std::optional<int> rolled;
        int face;
    };
    // 0 means not thrown. 1 to 6 are real rolls. 7 and FFFFFFFF, which is -1, count as thrown
    // without a rolled value, and face() still answers 1, so a picture can be chosen in every
    // case.
    for (const Case& die :
         {Case{"00000000", false, std::nullopt, 1}, Case{"00000001", true, 1, 1}, Case{"00000006", true, 6, 6},
          Case{"00000007", true, std::nullopt, 1}, Case{"FFFFFFFF", true, std::nullopt, 1}}) {
        SCOPED_TRACE(die.number);
        const auto rock = decodeHex<gc::GC_RUSH_PORT_ROCK>(std::string("00000001 00000004 00000000 00000004 ") +
                                                           die.number + " 00000011 0000");
        EXPECT_EQ(tuple(rock.points.thrown(), rock.points.rolled(), rock.points.face()),
                  tuple(die.thrown, die.rolled, die.face));
        // 0x11 comes right after the die. It is read as 17 only if an odd number such as 7 or -1
        // has consumed its full width too.
        EXPECT_EQ(rock.position, 17) << "the die takes its four bytes";
    }
}

TEST(FloatLayout, DamageSharesTakeFourBytes) {
    // The shares are IEEE 754 singles: 414587E6 is 12.345678 and 42C80000 is 100. The same bit
    // patterns are expected, so comparing them exactly is sound.
    const auto rank = decodeHex<gc::GC_BOSS_RANK>("00000064 414587E6 0001 0002 'Al' 000000C8 42C80000");
    EXPECT_EQ(tuple(rank.ownDamage, rank.ownPercentage), tuple(100, 12.345678f));
    EXPECT_EQ(tuple(rank.ranking.at(0).score, rank.ranking.at(0).percentage), tuple(200, 100.f));
}

TEST(FloatLayout, TheDiscountStandsBetweenCostAndPriceInBothShops) {
    const std::string page = "00000000 00000002 00000003 0001";
    // 0x32 is the cost of 50, 3F000000 the discount of 0.5, and 0x64 the price of 100. Reading the
    // discount as an integer would keep the positions but give a huge number.
    const std::string offer = " 00000009 00000001 00000000 0000000A 00000000 00000002 00000032 3F000000 00000064 ";
    const auto store = decodeHex<gc::GC_SHOP_ITEM_LIST>(page + offer + "0001" + pen);
    // The hunt's goods carry three more numbers, 1, 0 and 2, at the end of each offer. Missing
    // them would spoil the count of the item list that follows.
    const auto souls = decodeHex<gc::GC_SHOP_ITEM_LIST_HUNT>(page + offer + "00000001 00000000 00000002 0001" + pen);
    const ShopInfoDataHunt& soul = souls.goods.at(0);
    // The hunt's goods are compared by the fields that they share with the store's.
    for (const ShopInfoData& goods : {store.goods.at(0), ShopInfoData(soul)})  // NOLINT(cppcoreguidelines-slicing)
        EXPECT_EQ(tuple(goods.id, goods.cost, goods.discount, goods.price), tuple(9, 50, 0.5f, 100));
    EXPECT_EQ(tuple(store.page, store.pageCount), tuple(2, 3));
    EXPECT_EQ(tuple(soul.isLevelEnough, soul.isVipEnough, soul.isCurrencyEnough), tuple(1, 0, 2));
    EXPECT_TRUE(isPen(store.items.at(0)) && isPen(souls.items.at(0)));
}

TEST(VisitLayout, AFriendsSecretaryHasNoSkillDescriptionAndHerItemsNameHer) {
    // The flags 14 and 15 follow the skill name at once. A reader expecting a description there
    // would take 1415 as a text length of 5141 and run out of bytes.
    const auto visit = decodeHex<gc::GC_QUERY_FRIEND_INFO>(
        "00000000 00000009 0001" + id +
        "00000003 00000004 00000005 00000006 00000007 00000008 00000009 0003 'Ann' 0000000A 0000000B 0C 0D 0E"
        " 0000000F 00000010 00000011 00000012 00000013 0003 'Wit' 14 15 00000016 17  0001" +
        id + "0004 00000006" + pen);
    const SecretaryData& ann = *visit.secretaries.at(0);
    EXPECT_EQ(tuple(ann.confidenceAdded, ann.skillName, ann.skillDesc, ann.isHired, ann.isFirst, ann.neverHired),
              tuple(11, "Wit", "", 20, 22, 23));
    // The item names its wearer with the same id as the secretary, which is how the two lists
    // belong together.
    const CommonItem* item = visit.items.at(0);
    EXPECT_EQ(tuple(item->wearerId, item->index, item->price, isPen(item)), tuple(theId, 4, 6, true));
}

TEST(VisitLayout, TheShortFormKeepsTheThreeAdditionsTogether) {
    // Here 7, 8 and 9 are the three additions in a row and the nature follows as 10. In the full
    // form the nature comes third in that run and the addition to confidence stands behind the
    // name.
    const auto visit = decodeHex<gc::GC_QUERY_FRIEND_INFO_SINGLE_SECRETARY>(
        "00000000 00000009 0001" + id +
        "00000003 00000004 00000005 00000006 00000007 00000008 00000009 0000000A 0003 'Ann' 0000000B 0000000C"
        " 0000000D 0000000E 0003 'Wit' 0001 'd'  0001" +
        id + "0003 0004 0005 0001 'p' 00000006 0001 'i'");
    const QuerySecretaryData& ann = visit.secretaries.at(0);
    EXPECT_EQ(tuple(ann.negotiationAdded, ann.refuteAdded, ann.confidenceAdded, ann.nature, ann.level, ann.skillDesc),
              tuple(7, 8, 9, 10, 12, "d"));
    // This item has no template, just the wearer, three two-byte numbers, a text, the template id
    // and the icon; index comes before position and bag id.
    const auto& item = visit.items.at(0);
    EXPECT_EQ(tuple(item.wearerId, item.index, item.position, item.bagId, item.templateId, item.icon),
              tuple(theId, 3, 4, 5, 6, "i"));
}

TEST(RewardLayout, EachMessageHasItsOwnFormOfItem) {
    // The address book puts only a four-byte price before the template.
    const auto priced = decodeHex<gc::GC_ADDRESS_BOOK>("0001 00000006" + pen).rewards.at(0);
    EXPECT_EQ(tuple(priced->price, isPen(priced)), tuple(6, true));

    // The first recharge sends the whole bag head, from bag id 3 to the two one-byte flags, before
    // the template.
    const auto gift =
        decodeHex<gc::GC_FIRST_RECHARGE>("00000001 0001 0003 0004 0005 00000006 00000007 00000008 00000009 01 00" + pen)
            .items.at(0);
    EXPECT_EQ(tuple(gift->bagId, gift->canBeUsed, isPen(gift)), tuple(3, 1, true));

    // The duel's prizes are bare templates without any head, and the boss's name and the numbers
    // follow directly after them.
    const auto bout = decodeHex<gc::GC_SVROAD_GAME_RESULT>(
        "00000009 00000000 0001" + pen +
        "0002 'Bo' 00000003 00000004 00000005 00000006 00000007 00000008 00000001 00000002");
    // The pool is part of the duel, while the gesture, the loss and the outcome read after it
    // belong to the message.
    EXPECT_TRUE(isPen(bout.duel.rewardPool.at(0)));
    EXPECT_EQ(tuple(bout.duel.bossHp, bout.duel.buyHpCost, bout.playerGesture, bout.hpLost, bout.passed, bout.outcome),
              tuple(3, 5, 6, 8, 1, 2));
}

TEST(TeamBattleLayout, ASecretaryIsShortUnderAMemberAndFullInTheGrid) {
    const auto team = decodeHex<gc::GC_SHOW_MY_TEAM_PANEL>("00000001 00000000 0000 0000 0001" + id +
                                                           "0002 'Al' 00000001 0000001E 00000002 00000001 0001" + id +
                                                           "0003 'Ann' 00000004");
    // Under a member a secretary is an id, a name and a quality, so the head id keeps its default
    // of 0.
    const TvtSecInfoData& listed = team.members.at(0).secInfoList.at(0);
    EXPECT_EQ(tuple(listed.secName, listed.quality, listed.headId), tuple("Ann", 4, 0));

    const auto grid = decodeHex<gc::GC_TEAM_ARRAY_PANNEL>(
        "00000009 0001" + id + "00000002 00000003 0003 'Ann' 00000004 0002 'Al' 0003 'Wit' 00000005 00000006 00000007");
    // In the grid the head id and level come before the name, and the owner's name stands between
    // the quality and the skill, so Ann and Al would change places if the two texts were mixed up.
    const TvtSecInfoData& cell = grid.cells.at(0);
    EXPECT_EQ(tuple(cell.headId, cell.secLevel, cell.secName, cell.quality, cell.playerName, cell.confidence),
              tuple(2, 3, "Ann", 4, "Al", 7));
}

TEST(CampaignLayout, OnlyTheStageEnteredHasARouteAndItsPointsAreShort) {
    // The stage entered has six numbers after its name, with route 5 just before the type. The
    // stage listed after it has five, because the route is left out and the type follows directly.
    const auto map = decodeHex<gc::GC_ENTER_MISSION_STAGE>(
        "00000002 0001 'b' 00000001 00000003 00000032 00000004 00000005 00000001"
        " 0000  0001 00000003 0001 'c' 00000000 00000003 00000000 00000004 00000001"
        " 0001 00000009 00000001 0002 'Bo' 00000003 00000001 00000000 00000010 00000020 00000004 00000001");
    EXPECT_EQ(tuple(map.stage.routerId, map.stage.missionType), tuple(5, 1));
    EXPECT_THAT(map.stagesBefore, IsEmpty());
    // The route stays 0 and the type is still 1; a reader expecting a route here would store the
    // type as the route and misread the enemy list.
    EXPECT_EQ(tuple(map.stagesAfter.at(0).routerId, map.stagesAfter.at(0).missionType), tuple(0, 1));
    const MissionEnemyInfoData& point = map.enemies.at(0);
    EXPECT_EQ(tuple(point.enemyName, point.evaluate, point.x, point.y, point.index), tuple("Bo", 3, 16, 32, 4));
}

TEST(NarrowNumbers, KeepTheirWidthAndSign) {
    const auto report = decodeHex<gc::GC_PLAY_BATTLE_REPORT_COMPRESS>(id + "0002 789C 00000001 00000000 00000007");
    // Each byte of the report is a signed number: 9C is 156, which becomes -100.
    EXPECT_THAT(report.compressedReport, ElementsAre(0x78, -100));
    EXPECT_EQ(tuple(report.endNow, report.backFaceType), tuple(1, 7));

    // The two-byte FFFF must widen to -1, not to 65535.
    EXPECT_EQ(decodeHex<gc::GC_BUY_CHALLENGE_TIME>("FFFF 000F").challengeTimes, -1);
    // The relation type takes two bytes behind the id in a logout, but four bytes ahead of it in a
    // removal.
    EXPECT_EQ(decodeHex<gc::GC_RELATION_PLAYER_LOGOUT>(id + "0002").relationType, 2);
    EXPECT_EQ(decodeHex<gc::GC_REMOVE_RELATION>("00000002" + id).relationType, 2);

    // The full star, 4, closes a run of two-byte numbers, and the two values after it take four
    // bytes each, of which the second, 6, is the cost. The flag 7 stands behind one more text.
    const auto star = decodeHex<gc::GC_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO>(
                          "0000 0003 'Pen' 0001 0002 0003 0004 00000005 00000006 0001 'm' 0007 0000 0000 0000")
                          .item;
    EXPECT_EQ(tuple(star.fullStar, star.updateStarCostMoney, star.canUpdateStar), tuple(4, 6, 7));
}
