#include "model/battle/WebGroupBattleReportCenter.h"

#include <algorithm>

#include "model/battle/BattleKeys.h"
#include "shell/LogManager.h"

namespace {

const GroupBattleReport& empty() {
    static const GroupBattleReport report;
    return report;
}

template <class T>
void addOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

std::vector<std::string> photos(const std::vector<BattleArmyVO>& armies) {
    std::vector<std::string> ids;
    for (const BattleArmyVO& army : armies) {
        for (const BattleForceVO& force : army.forceList) addOnce(ids, force.heroPhoto);
    }
    return ids;
}

}  // namespace

bool WebGroupBattleReportCenter::parseReport(std::string_view text, int backFaceType) {
    try {
        report_ = GroupBattleReport::read(text);
    } catch (const BattleReportError& error) {
        LogManager::getInstance()->printLog(LogLevel::ERROR, "group battle report dropped", error.what());
        return false;
    }
    battleType = report_->battleType;
    this->backFaceType = backFaceType;
    return true;
}

#define GROUP_FIELD(type, name, member) \
    type WebGroupBattleReportCenter::name() const { return (report_ ? *report_ : empty()).member; }
GROUP_FIELD(const std::vector<BattleArmyVO>&, attackArmyVOArray, attackArmyVOArray)
GROUP_FIELD(const std::vector<BattleArmyVO>&, defenceArmyVOArray, defenceArmyVOArray)
GROUP_FIELD(const std::vector<GroupBattleReport::Soldier>&, soldiersInfo, soldiersInfo)
GROUP_FIELD(int, enmysNum, enmysNum())
GROUP_FIELD(int, concurrentFightNum, concurrentFightNum)
GROUP_FIELD(const std::optional<std::string>&, title, title)
GROUP_FIELD(const std::vector<std::vector<std::optional<GroupFight>>>&, records_Report, records_Report)
GROUP_FIELD(const BattleResult&, result_report, result_report)
#undef GROUP_FIELD

std::vector<std::string> WebGroupBattleReportCenter::getAttackArmySolderIdList() const {
    return photos(attackArmyVOArray());
}
std::vector<std::string> WebGroupBattleReportCenter::getDefenceArmySolderIdList() const {
    return photos(defenceArmyVOArray());
}

namespace {

/// The values that a step holds under one key, once each, over every fight.
template <class Read>
std::vector<int> stepValues(const WebGroupBattleReportCenter& center, Read read) {
    std::vector<int> values;
    for (const auto& round : center.records_Report()) {
        for (const auto& fight : round) {
            if (!fight) continue;
            for (const BattleRound& fightRound : fight->records) {
                for (const BattleAction& action : fightRound) {
                    for (const auto* steps : {&action.attack, &action.defence}) {
                        for (const BattleStep& step : *steps) read(step, values);
                    }
                }
            }
        }
    }
    return values;
}

}  // namespace

std::vector<int> WebGroupBattleReportCenter::getUsedSkillEffectIDList() const {
    return stepValues(*this, [](const BattleStep& step, std::vector<int>& ids) {
        if (step.skillEffectId) addOnce(ids, *step.skillEffectId);
        if (step.trustBrotherChun) addOnce(ids, BattleArmyKeyDefine::TRUST_BROTHER_CHUN);
    });
}

std::vector<int> WebGroupBattleReportCenter::getUsedSpecialEffectedIDList() const {
    return stepValues(*this, [](const BattleStep& step, std::vector<int>& ids) {
        if (step.specialSkillEffectId) addOnce(ids, *step.specialSkillEffectId);
    });
}

std::vector<int> WebGroupBattleReportCenter::getUsedBuffIDList() const {
    return stepValues(*this, [](const BattleStep& step, std::vector<int>& kinds) {
        if (step.buffFlags.value_or(0) == 0) return;
        for (const int kind : ArmyBuffType::getTypesByMask(*step.buffFlags)) addOnce(kinds, kind);
    });
}
