/*
 * Maps the type of an action to its two waits in a replay. A type not named here gets the common
 * wait, and `NONE_ACT` waits 0. For a skill the two add up to 0.8 + 0.2 = 1 second.
 */
#include "view/common/battle/BattleConfig.h"

#include "model/battle/BattleKeys.h"

namespace Type = BattleActionTypeKeyDefine;

double BattleConfig::getAffectDelay(int actionType) {
    switch (actionType) {
        case Type::SKILL: return affectDelay_skill;
        case Type::SPECIAL_SKILL: return affectDelay_specialSkill;
        case Type::NONE_ACT: return 0;
        default: return affectDelay_common;
    }
}

double BattleConfig::skillImageDelay(int actionType) {
    switch (actionType) {
        case Type::SKILL: return skillImageDelay_skill;
        case Type::SPECIAL_SKILL: return skillImageDelay_superSkill;
        case Type::NONE_ACT: return 0;
        default: return skillImageDelay_common;
    }
}
