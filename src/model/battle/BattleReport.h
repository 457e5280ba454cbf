#pragma once

#include <bitset>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The typed form of a battle report. A report is read whole, once, and never changes: a replay keeps cursors into it.
// Where the server may leave a key out and that matters, the field is optional or the record says which keys it had.
// Ids that the server writes as numbers or as texts are held as texts ("101", "3_1").

/// A report that cannot be read: not JSON, too deep or too large, or without the parts that every report has.
struct BattleReportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace BattleReportLimits {
/// Of the text; a group report comes inflated, within the same bound.
inline constexpr std::size_t largestText = 16 << 20;
/// Of arrays and objects inside one another. A group report needs ten.
inline constexpr int deepest = 32;
}  // namespace BattleReportLimits

/// One unit at the start of a battle.
struct BattleForceVO {
    /// The field of a unit key; false, with an error logged, for a key that no field has.
    bool setProperty(int key, double number);
    bool setProperty(int key, const std::string& text);

    int side = 0;   // 0 attacks and faces right, 1 defends
    int index = 0;  // of the side's 3 x 3 grid
    std::string heroName;
    int heroLevel = 0;
    std::string heroPhoto;          // the model: with the side digit it names the frame table
    int maxAmount = 0, amount = 0;  // life
    int maxEnergy = 0, energy = 0;
    int energyType = 0, soldierId = 0, soldierType = 0;
    int sec_nature = 0;  // quality of the leading secretary, from 1
    std::string sec_skill_name;
    int sec_chuangshi_effect = 0;  // aura 1 to 4, from the report's special effects
};

/// One side of a battle.
struct BattleArmyVO {
    int side = 0;
    std::string name;
    int level = 0;
    std::vector<BattleForceVO> forceList;  // in report order
    std::vector<std::string> avatarInfo;   // the first is a portrait id
    int xianGong = 0;                      // first strike
};

/// What happens to one unit in an action. Only the keys that the step had are set.
struct BattleStep {
    int side = 0;                   // 0 attacker, any other the defender
    int index = 0;                  // 0..8, or RideEffectConfig::RIDE_INDEX for the side's car
    bool empty = true;              // the object had no key at all
    std::optional<int> actionType;  // of the first attack step only
    std::optional<std::string> skillName;
    std::optional<int> skillEffectId, specialSkillEffectId;
    std::optional<int> popupType, popupValue;  // a number shows only with both
    std::optional<int> actionFlags;
    std::optional<int> isAttacked;
    std::optional<int> amount, energy;
    std::optional<int> buffFlags;
    std::optional<std::string> rideSkillEffectId;  // "2_1"
    std::optional<int> teamCarIndex;
    bool trustBrotherChun = false;
};

/// Only the first attack step plays; the defence steps are those that the action reaches.
struct BattleAction {
    std::vector<BattleStep> attack, defence;
};
using BattleRound = std::vector<BattleAction>;
using BattleRounds = std::vector<BattleRound>;

/// One car record of a side. A side's car is spread over several; what a record lacks stays empty.
struct BattleRideRecord {
    struct Property {
        int key = 0, value = 0, bonus = 0;  // attribute 423 is a percentage
    };
    struct Modification {
        std::string name;
        int level = 0;  // 0: none shown
    };
    struct SkillEntry {
        int quality = 0;
        std::string name;
        int level = 0;
    };
    struct Skill {
        std::string name;
        std::vector<SkillEntry> entries;
    };

    std::optional<std::string> iconId;  // "3_1": model and facing
    std::optional<std::string> name;
    std::optional<int> stage, star;
    std::optional<std::vector<Property>> properties;
    std::optional<Modification> modification;
    std::optional<Skill> skill;
};

/// A member of a 3v3 team.
struct Battle3v3Player {
    struct Secretary {
        std::string name, id;
        int rarity = 0;
    };
    struct CarSkill {
        std::string name;
        int rarity = 0;
    };

    std::string name;
    int level = 0;
    bool isLeader = false;
    std::vector<Secretary> secretaries;
    bool hasCar = false;
    std::string carStage, carStar;
    std::vector<CarSkill> carSkills;
    std::string playerId;  // decimal
};

/// The result of a battle, keyed by `BattleResultKeyDefine`. A key that the server left out reads as 0 or empty.
struct BattleResult {
    struct Item {
        std::string name;
        int quality = 0;  // from 1
        int count = 0;
        std::string iconId;
        int templateId = 0;
        std::optional<std::string> properties;  // for the item's tooltip
    };
    /// A row of a 3v3 result.
    struct TeamBonus {
        std::string playerName;
        int exp = 0, honour = 0, points = 0, winStreak = 0;
    };
    /// A row of a group battle's result.
    struct PlayerBonus {
        std::string playerName;
        int gold = 0, exp = 0, honour = 0;
    };

    bool has(int key) const { return key >= 0 && key < int(keys.size()) && keys.test(std::size_t(key)); }
    bool won() const { return result > 0; }

    int result = 0;  // above 0: a win, with so many stars
    std::string resultDesc;
    std::vector<Item> itemList;
    int background = -1;
    int point = 0, gold = 0, exp = 0, honor = 0;
    double bonusRate = 0;                      // percent
    std::vector<TeamBonus> teamBonusList;      // key 13 of a 3v3 report
    std::vector<PlayerBonus> playerBonusList;  // key 13 of a group report
    std::string bonusPlayerName;
    int sysbond = 0;  // diamonds
    int kaoZhengLife = 0;
    std::string kaoZhengGain;
    int luck = 0;
    std::bitset<32> keys;  // those that the record had
};

/// A single battle, as the server sent it.
struct BattleReport {
    /// Throws `BattleReportError`.
    static std::shared_ptr<const BattleReport> read(std::string_view text);

    BattleArmyVO attackArmyVO, defenceArmyVO;  // special effects applied
    BattleRounds records_Report;               // the car actions of each round first
    BattleResult result_report;
    int battleType = 0;
    /// The car records of each side; an empty list: that side has no car. Empty when the report names no cars.
    std::vector<std::vector<BattleRideRecord>> rideInfo;
    /// The car actions by round, as received.
    BattleRounds rideRecords;
    std::vector<std::vector<Battle3v3Player>> battle3v3PlayerInfo;  // attacking team, defending team
};

/// The fight of one field in one round of a group battle.
struct GroupFight {
    int fieldIndex = 0;
    int defenderIndex = 0;            // in the defenders' list
    BattleArmyVO attacker, defender;  // special effects applied; each force keeps its own side
    BattleRounds records;
    BattleResult result;
};

/// A group battle, as the server sent it.
struct GroupBattleReport {
    /// Throws `BattleReportError`.
    static std::shared_ptr<const GroupBattleReport> read(std::string_view text);

    struct Soldier {
        std::string name, picId;
    };

    std::vector<BattleArmyVO> attackArmyVOArray, defenceArmyVOArray;
    std::optional<std::string> title;
    int concurrentFightNum = 0;
    /// Each round has one entry for each field; an idle field's is empty.
    std::vector<std::vector<std::optional<GroupFight>>> records_Report;
    BattleResult result_report;
    int battleType = 0;                 // 0 when the report names none
    std::vector<Soldier> soldiersInfo;  // of each attacker
    int enmysNum() const { return int(defenceArmyVOArray.size()); }
};
