/*
 * Builds scripted battle reports as JSON text and wraps them in messages. Tables of units supply
 * the cast, a Fight writes each step while tracking life and energy, and the report functions nest
 * steps into actions, rounds and a whole report. single tells one fight between two sides; teams
 * parses that text again and replaces or adds parts by position, so both depend on the order of
 * the outer array. group joins several short fights, each with a Fight of its own, and its text is
 * compressed for the message. Calls on one Fight must follow playing order, because hits, heals
 * and actions change the totals that later steps write.
 */
#include "standin/scripts/BattleReports.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>
#define ZLIB_CONST
#include <zlib.h>

namespace BattleReports {
namespace {

using Json = nlohmann::json;

// The keys of a report's objects.
enum Key {
    // Names without a value count on from the one before: INDEX is 2, IS_ATTACKED 18, BUFFS 23. A
    // name inserted inside a run would shift the keys after it, so give a new one an explicit
    // number.
    SIDE = 1,
    INDEX,
    NAME,
    LEVEL,
    PHOTO,
    MAX_AMOUNT,
    MAX_ENERGY,
    ENERGY_TYPE,
    SOLDIER_ID,
    SOLDIER_TYPE,
    ACTION_TYPE,
    SKILL_NAME,
    SKILL_EFFECT,
    SPECIAL_EFFECT,
    POPUP_TYPE,
    POPUP_VALUE,
    FLAG,
    IS_ATTACKED,
    AMOUNT = 21,
    ENERGY,
    BUFFS,
    NATURE = 33,
    SKILL = 34,
    CAR_ICON = 36,
    CAR_NAME,
    CAR_STAGE,
    CAR_STAR = 40,
    CAR_PROPERTIES,
    CAR_EFFECT = 43,
    CAR_MODIFY,
    CAR_MODIFY_NAME,
    CAR_MODIFY_LEVEL,
    CAR_SKILL,
    CAR_SKILL_NAME,
    CAR_SKILL_CONTENT,
    CAR_ENTRY_NATURE,
    CAR_ENTRY_NAME,
    CAR_ENTRY_LEVEL,
    TRUST_BROTHER = 54
};
// Fight::actor adds energy for NORMAL and empties it for the three others, NONE included.
enum Action { NORMAL = 1, SKILLED, SPECIAL, NONE };
// Single bits, but hit tests for DODGE by equality, so DODGE has to be passed alone for the damage
// to be dropped.
enum Flag { FAIL = 1, CRIT = 2, DODGE = 4, PARRY = 8, COUNTER = 16 };
// The index a car's step carries in place of a unit's. It lies far above the unit indices in the
// tables (0 to 7), and Fight keeps no life for it, so hit, heal and fell can't be used on it.
constexpr int car = 1000;
constexpr int campaign = 1, groupBattle = 15;
constexpr int lossPopUp = 1, gainPopUp = 2;

// JSON object keys are strings, so key(BUFFS) gives "23". Writing the bare number would index an
// array instead.
std::string key(int number) { return std::to_string(number); }

// Picks one of two texts by the language flag. Both pointers must be valid, since the chosen one
// becomes a std::string.
struct Words {
    bool chinese;
    std::string operator()(const char* english, const char* chinese_) const { return chinese ? chinese_ : english; }
};

// The tables below fill this by position, so the order of the fields matters. In name and skill,
// entry 0 is English and entry 1 Chinese. The index identifies the unit within its side and may
// leave gaps; it isn't the position in the vector.
struct Unit {
    int index;
    int photo;
    const char* name[2];
    const char* skill[2];
    int level, life, energy;
    int nature;
};

/// Writes the steps of a fight and keeps each unit's life and energy, so that the numbers add up.
class Fight {
public:
    // Life is keyed by side (0 attackers, 1 defenders) and index, so both sides may use the same
    // index. If an index occurs twice on one side, the later unit's life replaces the earlier
    // one's.
    Fight(const Words& words, const std::vector<Unit>& attackers, const std::vector<Unit>& defenders) : words_(words) {
        for (const Unit& unit : attackers) life_[{0, unit.index}] = unit.life;
        for (const Unit& unit : defenders) life_[{1, unit.index}] = unit.life;
    }

    // The bare address that the other steps start from. It changes no totals, so it also suits a
    // step that only shows a buff.
    Json step(int side, int index) const { return {{key(SIDE), side}, {key(INDEX), index}}; }

    /// The first step of an action.
    Json actor(int side, int index, int type, int effect = 0, const char* english = nullptr,
               const char* chinese = nullptr) {
        Json step = this->step(side, index);
        step[key(ACTION_TYPE)] = type;
        if (effect) step[key(SKILL_EFFECT)] = effect;
        // A caller that gives the English name must give the Chinese one too, as either may be
        // turned into a string.
        if (english) step[key(SKILL_NAME)] = words_(english, chinese);
        // A normal attack earns 25. The change of -100 brings any value in the range 0 to 100 down
        // to 0.
        step[key(ENERGY)] = energy(side, index, type == NORMAL ? 25 : -100);
        return step;
    }

    /// A unit that loses life; a dodge loses none.
    Json hit(int side, int index, int damage, int flag = 0) {
        Json step = this->step(side, index);
        // This comes before the damage test, so a dodge writes its flag and energy but no pop-up,
        // amount or attacked mark. A damage of 0 with another flag ends the same way.
        if (flag == DODGE) damage = 0;
        if (flag) step[key(FLAG)] = flag;
        if (damage) {
            // at throws for a unit that isn't in this fight, where operator[] would quietly invent
            // one with no life.
            int& life = life_.at({side, index});
            // Life stops at 0 while the pop-up keeps the full damage: a hit of 200 on 150 life
            // shows 200 and leaves 0. fell passes exactly the remaining life, so there the two
            // agree.
            life = std::max(life - damage, 0);
            step[key(POPUP_TYPE)] = lossPopUp;
            step[key(POPUP_VALUE)] = damage;
            step[key(IS_ATTACKED)] = 1;
            step[key(AMOUNT)] = life;
        }
        // Being the target earns 10, even on a dodge or a failed attack.
        step[key(ENERGY)] = energy(side, index, 10);
        return step;
    }

    // Adds to the tracked life, so a later fell takes the healed amount as well. Unlike hit and
    // actor it leaves energy alone and writes none.
    Json heal(int side, int index, int amount) {
        Json step = this->step(side, index);
        int& life = life_.at({side, index});
        life += amount;
        step[key(POPUP_TYPE)] = gainPopUp;
        step[key(POPUP_VALUE)] = amount;
        step[key(AMOUNT)] = life;
        return step;
    }

    /// Knocks out what is left.
    Json fell(int side, int index, int flag = 0) { return hit(side, index, life_.at({side, index}), flag); }

    // The shape is [[attack], [defence steps]]. With an empty defence the second list is still
    // written, as [].
    static Json action(Json attack, std::vector<Json> defence) { return Json::array({Json::array({attack}), defence}); }

private:
    // Applies a change and returns the new total for the step. A unit's first use creates its
    // entry at 0, matching the energy that force writes. In single, attacker 0 goes to 25 by
    // attacking, 35 when parrying and 45 when the car hits him.
    int energy(int side, int index, int change) {
        int& energy = energy_[{side, index}];
        energy = std::clamp(energy + change, 0, 100);
        return energy;
    }

    Words words_;
    // Both maps use (side, index) pairs. life_ is filled by the constructor, energy_ on demand.
    std::map<std::pair<int, int>, int> life_, energy_;
};

// The unit as it stands before the fight: the amount equals its maximum and energy is 0. Fight
// starts from the same values, so the first step's numbers follow on from these.
Json force(const Words& words, int side, const Unit& unit) {
    return {{key(SIDE), side},
            {key(INDEX), unit.index},
            {key(NAME), words(unit.name[0], unit.name[1])},
            {key(LEVEL), unit.level},
            {key(PHOTO), std::to_string(unit.photo)},
            {key(MAX_AMOUNT), unit.life},
            {key(MAX_ENERGY), 100},
            {key(ENERGY_TYPE), 1},
            {key(SOLDIER_ID), unit.photo},
            {key(SOLDIER_TYPE), 1},
            {key(AMOUNT), unit.life},
            {key(ENERGY), 0},
            {key(NATURE), unit.nature},
            {key(SKILL), words(unit.skill[0], unit.skill[1])}};
}

// One side as an array read by position: units, name, level, a list holding the portrait as a
// string, and the last number.
Json sideRecord(const Words& words, int side, const std::vector<Unit>& units, const char* english, const char* chinese,
                int level, int portrait, int xianGong) {
    Json forces = Json::array();
    for (const Unit& unit : units) forces.push_back(force(words, side, unit));
    return Json::array({forces, words(english, chinese), level, Json::array({std::to_string(portrait)}), xianGong});
}

// Read by position, the first entry has index 0, photo 101, level 32, life 1200, energy 0 and
// nature 4. The script in single names these indices directly, so removing or renumbering a unit
// makes at throw there.
const std::vector<Unit> attackers = {
    {0, 101, {"Lily", "莉莉"}, {"Flash Sale", "闪购"}, 32, 1200, 0, 4},
    {1, 102, {"Grace", "格蕾丝"}, {"Cold Call", "陌生拜访"}, 30, 1000, 0, 3},
    {2, 103, {"Nora", "诺拉"}, {"Audit", "审计"}, 29, 900, 0, 2},
    {4, 104, {"Vera", "薇拉"}, {"Merger", "并购"}, 31, 1100, 0, 5},
    {7, 105, {"Iris", "艾瑞斯"}, {"Golden Deal", "黄金交易"}, 33, 1300, 0, 6},
};
// Defender 0 starts with 1150 life; single takes 120 and 180 from it, and its fall then shows 850.
// Changing a life here changes that last number by itself, but the scripted hits must stay below
// the total.
const std::vector<Unit> defenders = {
    {0, 106, {"Mona", "莫娜"}, {"Price War", "价格战"}, 31, 1150, 0, 3},
    {1, 107, {"Ruth", "露丝"}, {"Lobbying", "游说"}, 30, 1000, 0, 4},
    {3, 108, {"Faye", "菲"}, {"Hostile Bid", "恶意收购"}, 30, 950, 0, 2},
    {4, 111, {"Tess", "苔丝"}, {"Rebrand", "品牌重塑"}, 32, 1250, 0, 5},
    {6, 113, {"Zoe", "佐伊"}, {"Insider", "内幕"}, 29, 900, 0, 1},
};

// Four separate objects in a fixed order: the car itself, its properties, its modification and its
// skill. The skill's content is a list, even with one entry.
Json rideRecords(const Words& words, const char* icon, const char* english, const char* chinese, int stage) {
    return Json::array({
        {{key(CAR_ICON), icon}, {key(CAR_NAME), words(english, chinese)}, {key(CAR_STAGE), stage}, {key(CAR_STAR), 3}},
        {{key(CAR_PROPERTIES), Json::array({{{"401", {120, 30}}}, {{"423", {5, 2}}}})}},
        {{key(CAR_MODIFY), {{key(CAR_MODIFY_NAME), words("Nitro", "氮气")}, {key(CAR_MODIFY_LEVEL), 2}}}},
        {{key(CAR_SKILL),
          {{key(CAR_SKILL_NAME), words("Road Rage", "路怒")},
           {key(CAR_SKILL_CONTENT), Json::array({{{key(CAR_ENTRY_NATURE), 4},
                                                  {key(CAR_ENTRY_NAME), words("Ram", "冲撞")},
                                                  {key(CAR_ENTRY_LEVEL), 3}}})}}}},
    });
}

// These keys number the fields of the result and have nothing to do with Key, though the values
// overlap. Key 5 is text in both outcomes; 6, 8 to 12 and 15 are written only for a win.
Json result(bool win, const Words& words) {
    Json result = {{key(1), win ? 3 : 0}, {key(2), win ? 1 : 5}, {key(3), win ? 5 : 2}, {key(4), 3}, {key(7), 2}};
    if (win) {
        result[key(5)] = words("Excellent", "优秀");
        result[key(6)] = Json::array({Json::array({words("Silver Watch", "银表"), 3, 1, "503", 503, "503|1"})});
        result[key(8)] = 87;
        result[key(9)] = 1500;
        result[key(10)] = 320;
        result[key(11)] = 12;
        result[key(12)] = 10;
        result[key(15)] = 5;
    } else {
        result[key(5)] = words("Your secretaries need more training.", "秘书需要更多培训。");
    }
    return result;
}

}  // namespace

// Plays a fixed script on one Fight. The locals below are built in playing order, and braced lists
// are evaluated left to right, so moving a step changes the amounts written after it.
std::string single(const Options& options) {
    const Words words{options.chinese};
    Fight fight(words, attackers, defenders);
    using F = Fight;
    // The cars act first in their rounds, so they are written first.
    const auto carAction = [&](int side, const char* english, const char* chinese, const char* effect) {
        // Built from step and not actor, so the car gets no energy entry.
        Json step = fight.step(side, car);
        step[key(ACTION_TYPE)] = SKILLED;
        step[key(SKILL_NAME)] = words(english, chinese);
        step[key(CAR_EFFECT)] = effect;
        return step;
    };
    // Must be computed before round0. Its hits leave defender 0 at 1030, and the critical hit of
    // 180 that follows then writes 850.
    const Json ride0 =
        F::action(carAction(0, "Road Rage", "路怒", "2_1"), {fight.hit(1, 0, 120), fight.hit(1, 4, 100)});
    Json round0 = Json::array({
        F::action(fight.actor(0, 0, NORMAL), {fight.hit(1, 0, 180, CRIT)}),
        F::action(fight.actor(1, 1, SKILLED, 104, "Lobbying", "游说"),
                  {fight.hit(0, 1, 150, DODGE), fight.hit(0, 2, 60),
                   [&] {
                       Json poisoned = fight.hit(0, 4, 90);
                       // Buffs are a bit mask, here 8. Fight doesn't track them, so a step shows
                       // just the bits set on it.
                       poisoned[key(BUFFS)] = 1 << 3;
                       return poisoned;
                   }()}),
        F::action(fight.actor(0, 4, SKILLED, 101, "Merger", "并购"), {fight.hit(1, 3, 210, COUNTER)}),
        F::action(fight.actor(1, 0, NORMAL), {fight.hit(0, 0, 140, PARRY)}),
    });
    // Computed between the two rounds, so that attacker 0 falls from 1060 to 970 after round0 and
    // before round1 reads any totals.
    const Json ride1 =
        F::action(carAction(1, "Road Block", "路障", "2_2"), {fight.hit(0, 0, 90), fight.hit(0, 4, 80, DODGE)});
    Json round1 = Json::array({
        F::action(fight.actor(0, 7, SPECIAL, 105, "Golden Deal", "黄金交易"), {[&] {
                                                                                   // Called in place, so the fall is worked out before
                                                                                   // the hit next to it. It shows the 850 life left by
                                                                                   // the earlier hits.
                                                                                   Json step = fight.fell(1, 0, CRIT);
                                                                                   step[key(SPECIAL_EFFECT)] = 5;
                                                                                   return step;
                                                                               }(),
                                                                               fight.hit(1, 4, 260)}),
        F::action(
            [&] {
                Json actor = fight.actor(1, 6, NONE);
                // Bits 1 and 4 together give 18. The action has no targets; it just shows the
                // state of the acting unit.
                actor[key(BUFFS)] = (1 << 1) | (1 << 4);
                return actor;
            }(),
            {}),
        F::action(fight.actor(0, 1, SKILLED, 102, "Cold Call", "陌生拜访"), {fight.heal(0, 2, 120),
                                                                             [&] {
                                                                                 // No damage, so the step holds the flag and the
                                                                                 // energy but no pop-up and no amount.
                                                                                 Json step = fight.hit(1, 1, 0, FAIL);
                                                                                 step[key(TRUST_BROTHER)] = 1;
                                                                                 return step;
                                                                             }()}),
        F::action(fight.actor(1, 4, SKILLED, 111, "Rebrand", "品牌重塑"), {[&] {
                      Json step = fight.hit(0, 7, 200, CRIT);
                      step[key(BUFFS)] = 1 << 8;
                      return step;
                  }()}),
    });
    // The conditional runs only one branch, which matters because both change the Fight. On a win
    // the four defenders still standing fall, defender 0 having fallen in round1; on a loss all
    // five attackers do.
    Json round2 = options.win ? Json::array({
                                    F::action(fight.actor(0, 2, SKILLED, 103, "Audit", "审计"),
                                              {fight.fell(1, 1), fight.fell(1, 3, CRIT)}),
                                    F::action(fight.actor(0, 7, NORMAL), {fight.fell(1, 4, PARRY)}),
                                    F::action(fight.actor(0, 0, NORMAL), {fight.fell(1, 6)}),
                                })
                              : Json::array({
                                    F::action(fight.actor(1, 3, SKILLED, 108, "Hostile Bid", "恶意收购"),
                                              {fight.fell(0, 0), fight.fell(0, 1, CRIT), fight.fell(0, 2)}),
                                    F::action(fight.actor(1, 6, SPECIAL, 113, "Insider", "内幕"),
                                              {fight.fell(0, 4), fight.fell(0, 7, PARRY)}),
                                });
    // One list of car actions per round, for the first two rounds; the third has none.
    const Json rideActions = Json::array({Json::array({ride0}), Json::array({ride1})});
    // Readers go by position: 0 sides, 1 rounds, 2 result, 3 battle type, 4 per side a list of
    // unit index to number, 5 cars, 6 car actions. teams overwrites some of these by index, so a
    // change in order must be made there too. A battle type of 0 becomes campaign.
    const Json report = Json::array({
        Json::array({sideRecord(words, 0, attackers, "Ada Chen", "陈艾达", 35, 101, 820),
                     sideRecord(words, 1, defenders, "Rival Corp", "对手集团", 34, 106, 760)}),
        Json::array({round0, round1, round2}),
        result(options.win, words),
        {{"battleType", options.battleType ? options.battleType : campaign}},
        Json::array({Json::array({{{"4", 2}}, {{"7", 4}}}), Json::array({{{"3", 3}}})}),
        Json::array({rideRecords(words, "3_1", "Red Fury", "红色狂怒", 5),
                     rideRecords(words, "2_2", "Blue Comet", "蓝彗星", 4)}),
        rideActions,
    });
    return report.dump();
}

namespace {

// Describes one member. place counts from 0 within the team and varies the details, so equal
// members in different places still differ.
Json teamPlayer(const Words& words, const TeamMember& member, int place) {
    const char* secretaries[][2] = {{"Lily", "莉莉"}, {"Grace", "格蕾丝"}, {"Nora", "诺拉"}};
    Json deployed = Json::array();
    for (int k = 0; k < 2; ++k) {
        // Wraps around the three names: place 0 gets Lily and Grace, place 2 gets Nora and then
        // Lily again.
        const auto* name = secretaries[(place + k) % 3];
        deployed.push_back({{key(4), words(name[0], name[1])}, {key(6), 3 + k}});
    }
    Json player = {{key(1), member.name}, {key(2), member.level},           {key(3), member.leader ? 1 : 0},
                   {key(11), deployed},   {key(13), member.hasCar ? 1 : 0}, {key(14), member.id}};
    if (member.hasCar) {
        player[key(7)] = 5;
        player[key(8)] = 3;
        // The third member's car has no skills but keeps the key, with an empty list. Without a
        // car, keys 7, 8 and 12 are left out altogether.
        player[key(12)] = place == 2 ? Json::array()
                                     : Json::array({{{key(9), words("Road Rage", "路怒")}, {key(10), 4}},
                                                    {{key(9), words("Nitro", "氮气")}, {key(10), 2}}});
    }
    return player;
}

}  // namespace

// Takes the text of single and adapts it, so the fight itself is the same and only the parts
// around it change. The battle type in the options is replaced by 17.
std::string teams(const Options& options, const std::vector<TeamMember>& attackingTeam,
                  const std::vector<TeamMember>& defendingTeam) {
    const Words words{options.chinese};
    Json report = Json::parse(single(options));
    report[3] = {{"battleType", 17}};
    report[5] = Json::array();
    // Null empties the place without removing it, so the teams appended below land at index 7.
    report[6] = nullptr;
    Json sides = Json::array();
    for (const auto* team : {&attackingTeam, &defendingTeam}) {
        Json players = Json::array();
        for (std::size_t i = 0; i < team->size(); ++i) players.push_back(teamPlayer(words, (*team)[i], int(i)));
        sides.push_back(players);
    }
    // single writes seven parts, so this makes the eighth.
    if (report.size() < 8) report.push_back(sides);
    // In the first round, the second member of each side uses his car's skill through a figure.
    for (int side = 0; side < 2; ++side) {
        // Both indices exist in the tables of single: attacker 0 and defender 1. Key has no name
        // for 53, hence the literal.
        Json step = {{key(SIDE), side},
                     {key(INDEX), side == 0 ? 0 : 1},
                     {key(ACTION_TYPE), SKILLED},
                     {key(SKILL_NAME), words("Road Rage", "路怒")},
                     {"53", 1}};
        // Each goes in at the front, so side 1's action ends up before side 0's, and both before
        // the rest of the round. With no defence steps they change no life, and the amounts
        // already written still add up.
        report[1][0].insert(report[1][0].begin(), Json::array({Json::array({step}), Json::array()}));
    }
    Json bonus = Json::array();
    for (std::size_t i = 0; i < attackingTeam.size(); ++i)
        bonus.push_back(
            Json::array({attackingTeam[i].name, 300 + int(i) * 10, 20, options.win ? 15 : 3, options.win ? 2 : 0}));
    // Added to the result object of single, one array per attacking member. The second number
    // grows by 10 with the place: 300, 310, 320.
    report[2]["13"] = bonus;
    // dump throws on text that isn't valid UTF-8, so the members' names must be.
    return report.dump();
}

namespace {

// One inner list per attacker, in the order of attackerNames. groupFight uses the second unit of
// each, so a list needs at least two.
const std::vector<std::vector<Unit>> groupAttackers = {
    {{0, 101, {"Lily", "莉莉"}, {"Flash Sale", "闪购"}, 32, 900, 0, 4},
     {4, 102, {"Grace", "格蕾丝"}, {"Cold Call", "陌生拜访"}, 30, 800, 0, 3}},
    {{1, 103, {"Nora", "诺拉"}, {"Audit", "审计"}, 29, 700, 0, 2},
     {3, 104, {"Vera", "薇拉"}, {"Merger", "并购"}, 31, 800, 0, 5}},
    {{0, 105, {"Iris", "艾瑞斯"}, {"Golden Deal", "黄金交易"}, 33, 950, 0, 6},
     {2, 110, {"Jade", "翡翠"}, {"Hedge", "对冲"}, 30, 750, 0, 3}},
};
// One inner list per defender, in the order of defenderNames. A single unit is enough here, but an
// empty list would break groupFight, which reads the first.
const std::vector<std::vector<Unit>> groupDefenders = {
    {{0, 106, {"Mona", "莫娜"}, {"Price War", "价格战"}, 31, 700, 0, 3}},
    {{1, 107, {"Ruth", "露丝"}, {"Lobbying", "游说"}, 30, 800, 0, 4},
     {4, 108, {"Faye", "菲"}, {"Hostile Bid", "恶意收购"}, 30, 600, 0, 2}},
    {{0, 111, {"Tess", "苔丝"}, {"Rebrand", "品牌重塑"}, 32, 700, 0, 5}},
    {{3, 113, {"Zoe", "佐伊"}, {"Insider", "内幕"}, 29, 650, 0, 1}},
    {{0, 114, {"Ivy", "艾薇"}, {"Takeover", "接管"}, 34, 900, 0, 6}},
};
// Indexed without a check by the position in groupAttackers, so both must have the same length.
// The same holds for defenderNames and groupDefenders.
const char* const attackerNames[][2] = {{"Ada Chen", "陈艾达"}, {"Ben Liu", "刘本"}, {"Cara Wu", "吴卡拉"}};
const char* const defenderNames[][2] = {{"Guard One", "一号守卫"},
                                        {"Guard Two", "二号守卫"},
                                        {"Guard Three", "三号守卫"},
                                        {"Guard Four", "四号守卫"},
                                        {"Boss", "首领"}};

/// One fight of two rounds: the attacker wins or loses it.
Json groupFight(const Words& words, int field, int attacker, int defender, bool attackerWins) {
    // at checks the indices here, before they are used on the plain name arrays further down.
    const auto& ours = groupAttackers.at(std::size_t(attacker));
    const auto& theirs = groupDefenders.at(std::size_t(defender));
    // A new Fight each time, so nobody carries wounds over: the second guard meets Cara with his
    // full 800 life again.
    Fight fight(words, ours, theirs);
    // The first unit of each side does most of the acting; the attacker's second unit strikes once
    // in the opening.
    const int a = ours[0].index, d = theirs[0].index;
    // The defender's first unit loses 200 and then 90, so its life must be above 290 for the
    // ending to have something to take. Mona starts with 700 and has 410 left, which her fall then
    // shows.
    Json
        opening =
            Json::
                array(
                    {
                        Fight::action(fight.actor(0, a, SKILLED, ours[0].photo, ours[0].skill[0], ours[0].skill[1]),
                                      {fight.hit(1, d, 200, CRIT)}),
                        Fight::action(fight.actor(1, d, NORMAL), {fight.hit(0, a, 120, field == 1 ? DODGE : PARRY),
                                                                  [&] {
                                                                      Json buffed = fight.step(1, d);
                                                                      buffed[key(BUFFS)] = 1 << 6;
                                                                      return buffed;
                                                                  }()}),
                        Fight::action(fight.actor(0, ours[1].index, NORMAL), {fight.hit(1, d, 90, COUNTER)}),
                    });
    Json ending = Json::array();
    // One action for each unit of the losing side, so none is left standing. Cara's first unit,
    // against the two units of the second guard, goes from 10 energy to 35 and 60.
    if (attackerWins) {
        for (const Unit& unit : theirs)
            ending.push_back(Fight::action(fight.actor(0, a, NORMAL), {fight.fell(1, unit.index, CRIT)}));
    } else {
        for (const Unit& unit : ours)
            ending.push_back(
                Fight::action(fight.actor(1, d, SKILLED, theirs[0].photo, theirs[0].skill[0], theirs[0].skill[1]),
                              {fight.fell(0, unit.index)}));
    }
    // A list with one object that maps the index of the side's first unit to a number.
    const auto effects = [](const std::vector<Unit>& units, int kind) {
        return Json::array({{{key(units[0].index), kind}}});
    };
    // Positions: field, defender, the two sides, the two rounds, the result and the effects. Field
    // and defender are zero-based, and the level, portrait and last number of each side repeat
    // what group writes in its lists.
    return Json::array({
        field,
        defender,
        Json::array({sideRecord(words, 0, ours, attackerNames[attacker][0], attackerNames[attacker][1], 30,
                                101 + attacker, 500),
                     sideRecord(words, 1, theirs, defenderNames[defender][0], defenderNames[defender][1], 30,
                                106 + defender, 480)}),
        Json::array({opening, ending}),
        {{key(1), attackerWins ? 1 : 0}},
        Json::array({effects(ours, 1 + attacker), effects(theirs, 2)}),
    });
}

}  // namespace

// The battle type and the bonuses depend on the options, but only the last fight's outcome does;
// the others are fixed.
std::string group(const Options& options) {
    const Words words{options.chinese};
    Json attackersList = Json::array(), defendersList = Json::array();
    for (std::size_t i = 0; i < groupAttackers.size(); ++i) {
        // Pairs the side's record with the same effect that groupFight gives this attacker, 1 + i.
        // Change both together.
        attackersList.push_back(Json::array(
            {sideRecord(words, 0, groupAttackers[i], attackerNames[i][0], attackerNames[i][1], 30, 101 + int(i), 500),
             Json::array({{{key(groupAttackers[i][0].index), 1 + int(i)}}})}));
    }
    for (std::size_t i = 0; i < groupDefenders.size(); ++i) {
        defendersList.push_back(Json::array(
            {sideRecord(words, 1, groupDefenders[i], defenderNames[i][0], defenderNames[i][1], 30, 106 + int(i), 480),
             Json::array()}));
    }
    // An empty array holds the place of a field without a fight. Each round thus keeps three
    // entries, as many as concurrentFightNum, and the position of a fight equals its field number.
    const Json idle = Json::array();
    // Ben falls to the second guard, who then meets Cara; Ada goes on to the fourth guard and the boss.
    Json rounds = Json::array({
        Json::array(
            {groupFight(words, 0, 0, 0, true), groupFight(words, 1, 1, 1, false), groupFight(words, 2, 2, 2, true)}),
        Json::array({groupFight(words, 0, 0, 3, true), idle, groupFight(words, 2, 2, 1, true)}),
        Json::array({groupFight(words, 0, 0, 4, options.win), idle, idle}),
    });
    // One object per attacker, with keys, whereas teams writes its bonuses as plain arrays.
    Json bonus = Json::array();
    for (const auto& name : attackerNames)
        bonus.push_back({{key(14), words(name[0], name[1])},
                         {key(9), options.win ? 1200 : 300},
                         {key(10), 250},
                         {key(11), options.win ? 15 : 0}});
    // This layout differs from that of single: the first part also holds the title, and the battle
    // type comes last. A battle type of 0 becomes groupBattle.
    const Json report = Json::array({
        Json::array({attackersList,
                     defendersList,
                     {{"concurrentFightNum", 3}, {"title", words("Tower of Trade", "商贸之塔")}}}),
        rounds,
        {{key(1), options.win ? 1 : 0}, {key(13), bonus}},
        {{"battleType", options.battleType ? options.battleType : groupBattle}},
    });
    return report.dump();
}

// Produces a zlib stream. It doesn't store the length of the text, so a reader has to inflate
// until the stream ends.
std::vector<s8> compress(const std::string& text) {
    // The largest size the result can need. compress2 reads it as the room available and
    // overwrites it with the bytes used.
    uLongf size = compressBound(uLong(text.size()));
    std::vector<Bytef> bytes(size);
    compress2(bytes.data(), &size, reinterpret_cast<const Bytef*>(text.data()), uLong(text.size()), Z_BEST_COMPRESSION);
    // Copies only the bytes used, dropping the spare room at the end, and turns them into signed
    // ones.
    return {bytes.begin(), bytes.begin() + std::ptrdiff_t(size)};
}

// Sends the report as plain text, under a fixed id that differs from the one in groupReport.
gc::GC_PLAY_BATTLE_REPORT singleReport(const Options& options, int backFaceType) {
    return {.reportId = Long(0, 7001), .report = single(options), .backFaceType = backFaceType};
}

// The same wrapping for a group fight, except that the text goes out compressed.
gc::GC_PLAY_BATTLE_REPORT_COMPRESS groupReport(const Options& options, int backFaceType) {
    return {.reportId = Long(0, 7002), .compressedReport = compress(group(options)), .backFaceType = backFaceType};
}

}  // namespace BattleReports
