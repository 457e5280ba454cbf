/*
 * Feeds hand-written JSON reports to two report centres, one for a single battle and one for a
 * group fighting on several fields. Small builders put a well-formed report around the part under
 * test; parseReport takes it in, and the tests read back armies, rounds and the ids of effects and
 * pictures. An unknown unit key costs one logged error and the report is still taken, while a
 * malformed report is refused as a whole and the last one stays. The log lines are shared by the
 * whole file, so the fixture empties them before each test.
 */
#include <gmock/gmock.h>

#include "model/ModelWriter.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleReportCenter.h"
#include "model/battle/WebGroupBattleReportCenter.h"
#include "shell/LogManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Stands outside KeptLog because the log manager gets its log from a factory, which leaves the
// tests no object to ask.
std::vector<std::pair<LogLevel, std::string>> logged;

class KeptLog final : public ILogManager {
    void write(LogLevel level, const std::string& line) override { logged.emplace_back(level, line); }
};

class Reports : public testing::Test {
protected:
    // The two centres below are member initialisers and so are fetched before this body runs, with
    // whatever log was set until then.
    Reports() {
        LogManager::setInstance([]() -> Ref<ILogManager> { return make<KeptLog>(); });
        logged.clear();
    }

    static int errors() {
        return int(std::count_if(logged.begin(), logged.end(),
                                 [](const auto& line) { return line.first == LogLevel::ERROR; }));
    }

    BattleReportCenter* center = BattleReportCenter::edit(ModelWriter());
    WebGroupBattleReportCenter* group = WebGroupBattleReportCenter::edit(ModelWriter());
};

// Each side is a list of units, a name, a number, a list of avatars and its xianGong. A unit's
// keys are numbers: "1" is its side, "2" its index, "3" its name, "5" its photo and "6" its
// largest amount. Photo 101 is written once as a number and once as a text on purpose.
const std::string sides = R"([[[{"1":0,"2":4,"5":101,"6":500,"21":500},{"1":0,"2":0,"5":"101"}],"Ada",30,["7"],820],
                             [[{"1":1,"2":3,"5":"106","3":"Mona"}],"Rival",31,[],760]])";

// Four parts: sides, rounds, result and kind. The rest goes in before the closing bracket and so
// has to begin with a comma; its parts are, in order, the special effects, the cars of both sides
// and the rounds of the cars.
std::string report(const std::string& rounds, const std::string& rest = "") {
    return "[" + sides + "," + rounds + R"(,{"1":3,"7":4,"9":100},{"battleType":2})" + rest + "]";
}

// A depth of 2 gives [[]]. The text is valid JSON at every depth, so only the nesting can make a
// report fail.
std::string nested(int depth) { return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']'); }

// One attacker against two defenders on two fields. An entry is an army followed by its special
// effects, which the defenders leave out.
const std::string groupInfo =
    R"([[[[[{"1":0,"2":0,"5":"101"},{"1":0,"2":4,"5":"102"}],"Ada",30,["101"],500],[{"0":1},{"0":3}]]],
                                 [[[[{"1":1,"2":0,"5":"106"}],"G1",30,[],0]],[[[{"1":1,"2":0,"5":"101"}],"G2",30,[],0]]],
                                 {"concurrentFightNum":2,"title":"Tower"}])";

// The field and the defender are positions counted from 0. A fight brings armies and effects of
// its own: here Ada's unit gets effect 2, where the group's list gives it 3.
std::string fight(int field, int defender, const std::string& records) {
    return "[" + std::to_string(field) + "," + std::to_string(defender) +
           R"(,[[[{"1":0,"2":0,"5":"101"}],"Ada",30,[],0],[[{"1":1,"2":0,"5":"106"}],"G1",30,[],0]],)" + records +
           R"(,{"1":1},[[{"0":2}],[]]])";
}

std::string groupReport(const std::string& rounds, const std::string& kind = R"({"battleType":15})") {
    return "[" + groupInfo + "," + rounds + R"(,{"1":1,"13":[{"14":"Ada","9":1200,"10":300}]},)" + kind + "]";
}

}  // namespace

TEST_F(Reports, UnitsTakeTheirKeysAndIdsMayBeNumbersOrTexts) {
    // The effects name units by index: "4" is the first attacker, "3" the only defender.
    ASSERT_TRUE(center->parseReport(report("[]", R"(,[[{"4":2},{"4":3}],[{"3":1}]])"), 7));
    const auto& attacker = center->attackArmyVO();
    ASSERT_EQ(attacker.forceList.size(), 2u);
    EXPECT_EQ(attacker.side, 0);
    EXPECT_EQ(attacker.name, "Ada");
    EXPECT_EQ(attacker.xianGong, 820);
    EXPECT_THAT(attacker.avatarInfo, ElementsAre("7"));
    const BattleForceVO& unit = attacker.forceList[0];
    EXPECT_EQ(unit.index, 4);
    EXPECT_EQ(unit.heroPhoto, "101");
    EXPECT_EQ(unit.maxAmount, 500);
    EXPECT_EQ(unit.amount, 500);
    // The later object of the special effects wins; an index that no unit has changes nothing.
    EXPECT_EQ(unit.sec_chuangshi_effect, 3);
    EXPECT_EQ(center->defenceArmyVO().forceList[0].sec_chuangshi_effect, 1);
    EXPECT_EQ(center->defenceArmyVO().side, 1);
    EXPECT_EQ(center->battleType(), 2);
    EXPECT_EQ(center->backFaceType, 7);
    // Taken from "7" of the result object, whereas backFaceType is the second argument of
    // parseReport.
    EXPECT_EQ(center->backGroudID, 4);
    EXPECT_TRUE(center->result_report().won());
    EXPECT_TRUE(center->result_report().has(BattleResultKeyDefine::GOLD));
    // The result has no such key; has() tells a value that was not sent from one that was.
    EXPECT_FALSE(center->result_report().has(BattleResultKeyDefine::HONOR));
    // Both attackers have photo 101, so the list names it once, whichever way it was written.
    EXPECT_THAT(center->getAttackArmySolderIdList(), ElementsAre("101"));
    EXPECT_EQ(errors(), 0);
}

TEST_F(Reports, AnUnknownUnitKeyIsLoggedAndSkipped) {
    // The unit's four known keys still take effect beside "99". An empty unit list, result and
    // kind are accepted too.
    ASSERT_TRUE(center->parseReport(
        "[[[[{\"1\":1,\"2\":3,\"99\":5,\"3\":\"Mona\",\"6\":80}],\"A\",1,[],0],[[],\"B\",1,[],0]],[],{},{}]", 0));
    EXPECT_EQ(errors(), 1);
    EXPECT_THAT(logged.back().second, testing::HasSubstr("undefine key in BattleForceVO.setProperty::,99"));
    const BattleForceVO& unit = center->attackArmyVO().forceList.at(0);
    EXPECT_EQ(unit.side, 1);
    EXPECT_EQ(unit.index, 3);
    EXPECT_EQ(unit.heroName, "Mona");
    EXPECT_EQ(unit.maxAmount, 80);
    EXPECT_EQ(center->battleType(), 0);
}

TEST_F(Reports, StepsKeepWhichKeysTheyHad) {
    ASSERT_TRUE(center->parseReport(
        report(
            R"([[[[{"1":1,"2":3,"11":2,"13":104,"23":18}],[{"1":0,"2":1,"17":8,"21":0,"15":1,"54":null}]],[[{}],[]]]])"),
        0));
    const BattleAction& action = center->records_Report().at(0).at(0);
    const BattleStep& actor = action.attack.at(0);
    EXPECT_EQ(actor.side, 1);
    EXPECT_EQ(actor.index, 3);
    EXPECT_EQ(actor.actionType, 2);
    // No "21" was sent, so there is no amount at all; the target below sent 0, which is a value.
    EXPECT_FALSE(actor.amount);
    const BattleStep& target = action.defence.at(0);
    EXPECT_EQ(target.actionFlags, BattleActionFlagKeyDefine::PARRY);
    EXPECT_EQ(target.amount, 0);
    EXPECT_EQ(target.popupType, 1);
    EXPECT_FALSE(target.popupValue);
    // Key "54" works by being there, as its value is null.
    EXPECT_TRUE(target.trustBrotherChun);
    EXPECT_TRUE(center->records_Report().at(0).at(1).attack.at(0).empty);
    // 104 is the value of the actor's "13", while 54 comes from the target's key itself.
    EXPECT_THAT(center->getUsedSkillEffectIDList(), ElementsAre(104, 54));
    // The mask 18 is 16 + 2, so bits 4 and 1 are set.
    EXPECT_THAT(center->getUsedBuffIDList(), ElementsAre(1, 4));
}

TEST_F(Reports, CarActionsComeFirstInTheirRounds) {
    // Car rounds are matched to the normal rounds by position: two actions for round 0, none for
    // round 1, one for round 2. In the first action "1_1" names no effects, so "2_2" is the step
    // that does and "2_1" behind it is passed over; the effects of "2_1" come from the second
    // action.
    const std::string rides = R"(,[[],[]],[[{"36":"3_1"}],[]],
        [[[[{"1":1,"2":1000,"43":"1_1"},{"1":1,"2":1000,"43":"2_2"},{"1":1,"2":1000,"43":"2_1"}],[]],
          [[{"1":0,"2":1000,"43":"2_1"}],[]]],
         [],
         [[[{"1":0,"2":1000,"43":"2_1"}],[]]]])";
    const std::string rounds = R"([[[[{"1":0,"2":0,"13":5}],[]]],[[[{"1":0,"2":4}],[]]]])";
    ASSERT_TRUE(center->parseReport(report(rounds, rides), 0));
    const BattleRound& first = center->records_Report().at(0);
    // Two car actions, then the one action that the round already had.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].attack.at(1).rideSkillEffectId, "2_2");
    EXPECT_EQ(first[1].attack.at(0).rideSkillEffectId, "2_1");
    EXPECT_EQ(first[2].attack.at(0).skillEffectId, 5);
    EXPECT_EQ(center->records_Report().at(1).size(), 1u);  // ride round 1 holds nothing
    // Ride round 2 has no round of its own: it is dropped.
    EXPECT_EQ(center->records_Report().size(), 2u);
    // The first step of a list that names effects ends that list.
    EXPECT_THAT(center->getRideEffectList(),
                ElementsAre("rideEffect2_2_1_2", "rideEffect2_2_2_2", "rideEffect2_1_1_1", "rideEffect2_1_2_1"));
}

TEST_F(Reports, CarsOfTheSidesAndTheirPictures) {
    const std::string withCars =
        R"(,[],[[{"37":"Van"},{"36":"","38":2},{"36":"3_1"},{"36":"5_1"}],[{"36":"3_1","44":{"45":"Nitro","46":2},
                                       "47":{"48":"Rush","49":[{"50":4,"51":"Ram","52":3}]},"41":[{"401":[120,30]}]}]])";
    ASSERT_TRUE(center->parseReport(report("[]", withCars), 0));
    EXPECT_TRUE(center->getIsHaveRide(true));
    EXPECT_TRUE(center->getIsHaveRide(false));
    // Equal pictures of the two sides are both kept. The car without a picture, the one with an
    // empty picture and "5_1" add nothing.
    EXPECT_THAT(center->getRideResList(), ElementsAre("3_1", "3_1"));
    const BattleRideRecord& defender = center->getRideData().at(1).at(0);
    EXPECT_EQ(defender.modification->level, 2);
    EXPECT_EQ(defender.skill->entries.at(0).name, "Ram");
    // A property's key is the name in the JSON, read as a number; the second number behind it is
    // the bonus.
    EXPECT_EQ(defender.properties->at(0).key, 401);
    EXPECT_EQ(defender.properties->at(0).bonus, 30);

    // A car counts by being listed, with or without a picture, so there is a ride here and still
    // no picture to load.
    ASSERT_TRUE(center->parseReport(report("[]", R"(,[],[[{"37":"Van"}]])"), 0));
    EXPECT_TRUE(center->getIsHaveRide(true));
    EXPECT_FALSE(center->getIsHaveRide(false));  // the second list is missing
    EXPECT_THAT(center->getRideResList(), IsEmpty());

    // A report of four parts has neither cars nor effects, whatever the last one had.
    ASSERT_TRUE(center->parseReport(report("[]"), 0));
    EXPECT_FALSE(center->getIsHaveRide(true));
    EXPECT_THAT(center->getRideData(), IsEmpty());
    EXPECT_EQ(center->attackArmyVO().forceList[0].sec_chuangshi_effect, 0);
    EXPECT_THAT(center->battle3v3PlayerInfo(), IsEmpty());
}

TEST_F(Reports, AMalformedReportIsDroppedWhole) {
    // A good report comes first so that there is one to keep. Its face 5 differs from the 9 passed
    // with each bad text, so a half-taken report would show.
    ASSERT_TRUE(center->parseReport(report("[[[[{\"1\":0,\"2\":0}],[]]]]"), 5));
    center->askerTookPlayerBack();  // as the way back of a replay does
    const auto held = center->report();
    // The 16 characters replaced in one entry are exactly {"battleType":2}, which turns the kind
    // into a list. In the last entry the x's alone reach the largest size, so the text around them
    // goes beyond it.
    for (const std::string& text : {
             std::string("not json"),
             std::string("{}"),
             std::string("[[],[],{}]"),
             "[[" + std::string(R"([[],"A",1,[],0])") + "],[],{},{}]",  // one side
             std::string(R"([[[{"1":0}],[[]]],[],{},{}])"),             // a side without a force list
             report("[[[[1],[]]]]"),                                    // a step that is no object
             report("[[5]]"),                                           // an action that is no pair
             report("[]").replace(report("[]").rfind('{'), 16, "[]"),   // no kind
             report("[]", ",[[{\"4\":[1]}],[]]"),                       // an aura that is no number
             report("[]", ",[],[[{\"36\":{}}]]"),                       // a car picture that is no id
             report("[]", "," + nested(40)),                            // too deep
             report("[\"" + std::string(BattleReportLimits::largestText, 'x') + "\"]"),
         }) {
        // Emptied for each text, so that the count below is its own: a refused report logs one
        // error, however deep the fault lies.
        logged.clear();
        EXPECT_FALSE(center->parseReport(text, 9)) << text.substr(0, 80);
        EXPECT_EQ(errors(), 1) << text.substr(0, 80);
    }
    EXPECT_EQ(center->report(), held);
    EXPECT_EQ(center->backFaceType, 5);
    // The report was of kind 2 until askerTookPlayerBack reset it; a refused text must not bring a
    // kind back.
    EXPECT_EQ(center->battleType(), 0);
}

TEST(BattleKeys, BuffMasksAndCarEffects) {
    EXPECT_THAT(ArmyBuffType::getTypesByMask(0), IsEmpty());
    EXPECT_THAT(ArmyBuffType::getTypesByMask(18), ElementsAre(1, 4));
    // Bits 0, 1 and 15 are set, and the types come in rising order.
    EXPECT_THAT(ArmyBuffType::getTypesByMask((1 << 15) + 3), ElementsAre(0, 1, 15));
    // A car has two effect names: its id, then 1 or 2, then a last number that is 1 for "2_1" and
    // 2 for "2_5".
    EXPECT_THAT(RideEffectConfig::getEffectId("2_1"), ElementsAre("rideEffect2_1_1_1", "rideEffect2_1_2_1"));
    EXPECT_THAT(RideEffectConfig::getEffectId("2_5"), ElementsAre("rideEffect2_5_1_2", "rideEffect2_5_2_2"));
    // "22_1" starts with a 2 as well, so the whole number before the underscore has to match.
    for (const char* none : {"1_1", "3_2", "", "22_1"}) EXPECT_THAT(RideEffectConfig::getEffectId(none), IsEmpty());
}

TEST_F(Reports, AGroupReportKeepsItsArmiesFieldsAndFights) {
    // Two rounds of two places, one per field. Just the first place holds a fight; the others are
    // empty lists.
    const std::string rounds =
        "[[" + fight(0, 0, R"([[[[{"1":0,"2":0,"13":7,"14":9}],[{"1":1,"2":0,"23":5}]]]])") + ",[]],[[],[]]]";
    group->isEndNow = true;
    ASSERT_TRUE(group->parseReport(groupReport(rounds, "{}"), 3));
    EXPECT_TRUE(group->isEndNow);  // the command sets it
    EXPECT_EQ(group->battleType, 0);
    EXPECT_EQ(group->backFaceType, 3);
    EXPECT_EQ(group->concurrentFightNum(), 2);
    EXPECT_EQ(group->title(), "Tower");
    EXPECT_EQ(group->enmysNum(), 2);
    ASSERT_EQ(group->soldiersInfo().size(), 1u);
    EXPECT_EQ(group->soldiersInfo()[0].name, "Ada");
    EXPECT_EQ(group->soldiersInfo()[0].picId, "101");
    // Both effects of the attacker name index 0, and the later one, 3, holds.
    EXPECT_EQ(group->attackArmyVOArray()[0].forceList[0].sec_chuangshi_effect, 3);
    EXPECT_EQ(group->defenceArmyVOArray()[1].side, 1);
    EXPECT_THAT(group->getAttackArmySolderIdList(), ElementsAre("101", "102"));
    EXPECT_THAT(group->getDefenceArmySolderIdList(), ElementsAre("106", "101"));

    const auto& fights = group->records_Report();
    ASSERT_EQ(fights.size(), 2u);
    ASSERT_TRUE(fights[0][0]);
    // A field without a fight keeps its place as a null entry, so callers have to test it before
    // use.
    EXPECT_FALSE(fights[0][1]);
    // From the fight's own effects, not from the group's list, which gives 3.
    EXPECT_EQ(fights[0][0]->attacker.forceList[0].sec_chuangshi_effect, 2);
    EXPECT_TRUE(fights[0][0]->result.won());
    EXPECT_THAT(group->getUsedSkillEffectIDList(), ElementsAre(7));
    EXPECT_THAT(group->getUsedSpecialEffectedIDList(), ElementsAre(9));
    // The mask 5 is 4 + 1, so bits 0 and 2 are set.
    EXPECT_THAT(group->getUsedBuffIDList(), ElementsAre(0, 2));
    EXPECT_EQ(group->result_report().playerBonusList.at(0).gold, 1200);
    // The player was sent no honour, so it stays 0; the 300 under "10" is not taken for it.
    EXPECT_EQ(group->result_report().playerBonusList.at(0).honour, 0);
}

TEST_F(Reports, AMalformedGroupReportLeavesTheLastOneWhole) {
    ASSERT_TRUE(group->parseReport(groupReport("[]"), 4));
    const auto held = group->report();
    // Stands before the faulty round in several texts, so a centre that stored fights while still
    // reading would be caught with a changed report.
    const std::string goodRound = "[" + fight(0, 0, "[]") + "]";
    // The 22 characters replaced are "concurrentFightNum":2 with its quotes; 9 is refused even
    // though there are no rounds. The text cut to 40 characters is broken JSON, and the last one
    // names a valid field and defender but has a number for a step.
    for (const std::string& text : {
             groupReport("[" + goodRound + ",[" + fight(2, 0, "[]") + "]]"),  // a third field of two
             groupReport("[" + goodRound + ",[" + fight(0, 5, "[]") + "]]"),  // a sixth defender of two
             groupReport("[[[],[],[]]]"),                                     // more fights than fields
             groupReport(goodRound + "]").substr(0, 40),
             groupReport("[]").replace(groupReport("[]").find("\"concurrentFightNum\":2"), 22,
                                       "\"concurrentFightNum\":9"),
             groupReport("[" + goodRound + "]", "[]"),
             groupReport("[" + goodRound + ",[" + fight(1, 1, "[[[[7],[]]]]") + "]]"),
         }) {
        logged.clear();
        EXPECT_FALSE(group->parseReport(text, 8)) << text.substr(0, 80);
        EXPECT_EQ(errors(), 1) << text.substr(0, 80);
    }
    EXPECT_EQ(group->report(), held);
    EXPECT_EQ(group->backFaceType, 4);
    EXPECT_EQ(group->battleType, 15);
}
