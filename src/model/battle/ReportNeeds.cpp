#include "model/battle/ReportNeeds.h"

#include "model/battle/BattleKeys.h"

void ReportNeeds::addPhotos(const BattleArmyVO& army, std::vector<std::string>& ids) {
    for (const BattleForceVO& force : army.forceList) addOnce(ids, force.heroPhoto);
}

void ReportNeeds::addSkillEffects(const BattleStep& step, std::vector<int>& ids) {
    if (step.skillEffectId) addOnce(ids, *step.skillEffectId);
    // A step with this key plays that effect too, so it must be loaded with the others.
    if (step.trustBrotherChun) addOnce(ids, BattleArmyKeyDefine::TRUST_BROTHER_CHUN);
}

void ReportNeeds::addSpecialEffects(const BattleStep& step, std::vector<int>& ids) {
    if (step.specialSkillEffectId) addOnce(ids, *step.specialSkillEffectId);
}

void ReportNeeds::addBuffs(const BattleStep& step, std::vector<int>& kinds) {
    if (step.buffFlags.value_or(0) == 0) return;
    for (const int kind : ArmyBuffType::getTypesByMask(*step.buffFlags)) addOnce(kinds, kind);
}
