#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

/// The integer keys of the objects of a battle report, written there as decimal texts. Four sets share numbers: a
/// reader always knows which kind of object it holds.
namespace BattleArmyKeyDefine {
// A unit of a side's force list, and a step of an action.
inline constexpr int SIDE = 1, INDEX = 2, NAME = 3, LEVEL = 4, PHOTO = 5, MAX_AMOUNT = 6, MAX_ENERGY = 7;
inline constexpr int ENERGY_TYPE = 8, SOLDIER_ID = 9, SOLDIER_TYPE = 10;
inline constexpr int ACTION_TYPE = 11, SKILL_NAME = 12, SKILL_EFFECT_ID = 13, SPECIAL_SKILL_EFFECT_ID = 14;
inline constexpr int POPUP_TYPE = 15, POPUP_VALUE = 16, ACTION_FLAGS = 17, IS_ATTACKED = 18;
inline constexpr int AMOUNT = 21, ENERGY = 22, BUFF_FLAGS = 23;
inline constexpr int SECRETARY_NATURE = 33, SECRETARY_SKILL_NAME = 34;
// A car record of a side.
inline constexpr int CAR_INCONID = 36, CAR_NAME = 37, CAR_STAGE = 38, CAR_STAR = 40, CAR_ADD_PROPERTY = 41;
inline constexpr int RIDE_SKILL_EFFECT_ID = 43;  // in a step of a car
inline constexpr int CAR_MODIFY = 44, CAR_MODIFY_NAME = 45, CAR_MODIFY_LEVEL = 46;
inline constexpr int CAR_SKILL = 47, CAR_SKILL_NAME = 48, CAR_SKILL_CONTENT = 49;
inline constexpr int CAR_SKILL_CONTENT_NATURE = 50, CAR_SKILL_CONTENT_NAME = 51, CAR_SKILL_CONTENT_LEVEL = 52;
inline constexpr int TEAM_CAR_INDEX = 53;      // in a step of a 3v3 report: whose car used the skill
inline constexpr int TRUST_BROTHER_CHUN = 54;  // in a step: present plays skill effect 54
// A member of a 3v3 team.
inline constexpr int PLAYER_NAME = 1, PLAYER_LEVEL = 2, PLAYER_ISLEADER = 3, PLAYER_SEC_NAME = 4, PLAYER_SEC_ID = 5;
inline constexpr int PLAYER_SEC_RARITY = 6, PLAYER_CAR_STAGE = 7, PLAYER_CAR_STAR = 8, PLAYER_CAR_SKILL_NAME = 9;
inline constexpr int PLAYER_CAR_SKILL_RARITY = 10, PLAYER_SEC_LIST = 11, PLAYER_CAR_SKILL_LIST = 12;
inline constexpr int PLAYER_HAS_CAR = 13, PLAYER_ID = 14;
// The result, beyond those of BattleResultKeyDefine.
inline constexpr int BONUS_RATE = 12, BONUS_LIST = 13, BONUS_PLAYER_NAME = 14, SYSBOND = 15;
}  // namespace BattleArmyKeyDefine

namespace BattleResultKeyDefine {
inline constexpr int REPORT_ID = 0, RESULT = 1, ATTACK_LOSS = 2, DEFENCE_LOSS = 3, TOTAL_ROUND = 4, RESULT_DESC = 5;
inline constexpr int ITEM_LIST = 6, BACKGROUND = 7, POINT = 8, GOLD = 9, EXP = 10, HONOR = 11;
// Read by number only.
inline constexpr int KAO_ZHENG_LIFE = 16, KAO_ZHENG_GAIN = 17, LUCK = 18;
}  // namespace BattleResultKeyDefine

/// Key 11 of an action's first step. A missing or other value plays as a plain attack.
namespace BattleActionTypeKeyDefine {
inline constexpr int NORMAL = 1, SKILL = 2, SPECIAL_SKILL = 3;
inline constexpr int NONE_ACT = 4;  // the unit acts without reaching anyone
}  // namespace BattleActionTypeKeyDefine

/// Key 17 of a step: one of these, never a sum.
namespace BattleActionFlagKeyDefine {
inline constexpr int FAIL = 1, CRIT = 2, DODGE = 4, PARRY = 8, COUNTER = 16;
}

/// Kind n is bit n of key 23, and is drawn from the effect "Buff" followed by n.
namespace ArmyBuffType {
inline constexpr int ROUSE = 0, CHAOS = 1, STRONG_ARRAY = 2, POISONED = 3, CRIT = 4, COUNTER = 5, PARRY = 6, HIT = 7;
inline constexpr int DODGE = 8, ENHANCE_ATTACK = 9, ENHANCE_ALL_DEFENDCE = 10, SUB_NORMAL_DEFENDCE_ROUND = 11;
inline constexpr int SUB_UNI_SKILL_DEFENDCE_ROUND = 12, SUB_MAGIC_DEFENDCE_ROUND = 13, CONFUSE = 14;
inline constexpr int SINGLE_DEVIL = 15;
inline constexpr int count = 16;

/// Rising.
std::vector<int> getTypesByMask(int mask);
}  // namespace ArmyBuffType

/// The cars of a battle: index 1000 of a side, and the effects of their skills.
namespace RideEffectConfig {
inline constexpr int RIDE_INDEX = 1000;
inline constexpr int RIDE_EFFECT_TYPE_DAN_CHE = 1, RIDE_EFFECT_TYPE_CAR = 2, RIDE_EFFECT_TYPE_DA_HUANG_FENG = 3;
inline constexpr int RIDE_EFFECT_SIDE_LEFT = 1, RIDE_EFFECT_SIDE_RIGHT = 2;
inline constexpr std::string_view RIDE_EFFECT_TAG = "rideEffect";

/// Where each effect plays in the car figure. A name that it lacks is not played.
const std::map<std::string, Point, std::less<>>& rideEffectConfig();
/// The effects of a car skill id, kind and side joined by "_" ("2_1"). Only kind 2 has any.
std::vector<std::string> getEffectId(std::string_view id);
}  // namespace RideEffectConfig
