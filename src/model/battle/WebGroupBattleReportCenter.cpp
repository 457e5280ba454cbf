/*
 * Keeps the last group battle that was read and gathers what its replay needs across all armies
 * and fights. A successful parseReport replaces the shared report, and every getter reads that one
 * or, before the first, a blank one. The lists of ids are built on each call by passing a
 * ReportNeeds helper over the whole report.
 */
#include "model/battle/WebGroupBattleReportCenter.h"

#include "model/battle/ReportNeeds.h"
#include "shell/LogManager.h"

namespace {

const GroupBattleReport& empty() {
    static const GroupBattleReport report;
    return report;
}

// One list is shared by all the armies, so a photo that two armies have in common is listed once.
std::vector<std::string> photos(const std::vector<BattleArmyVO>& armies) {
    std::vector<std::string> ids;
    for (const BattleArmyVO& army : armies) ReportNeeds::addPhotos(army, ids);
    return ids;
}

}  // namespace

bool WebGroupBattleReportCenter::parseReport(std::string_view text, int backFaceType) {
    try {
        // When this throws, the old report stays together with its battleType and backFaceType,
        // since those are set only after it.
        report_ = GroupBattleReport::read(text);
    } catch (const BattleReportError& error) {
        LogManager::getInstance()->printLog(LogLevel::ERROR, "group battle report dropped", error.what());
        return false;
    }
    battleType = report_->battleType;
    this->backFaceType = backFaceType;
    return true;
}

// The last argument is pasted after a dot, so it may be a field or a call such as enmysNum(). The
// type decides between a reference into the report and a plain int copy.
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

/// The values that the steps of every fight hold.
template <class Add>
std::vector<int> stepValues(const WebGroupBattleReportCenter& center, Add add) {
    // Shared by every round and fight, as the helpers drop a value only if it is already in this
    // list. Fights that use 7, 9 and then 7 give 7, 9.
    std::vector<int> values;
    for (const auto& round : center.records_Report()) {
        for (const auto& fight : round) {
            // A field that is idle in this round has an empty entry, which must not be
            // dereferenced.
            if (fight) ReportNeeds::eachStep(fight->records, [&](const BattleStep& step) { add(step, values); });
        }
    }
    return values;
}

}  // namespace

std::vector<int> WebGroupBattleReportCenter::getUsedSkillEffectIDList() const {
    return stepValues(*this, ReportNeeds::addSkillEffects);
}

std::vector<int> WebGroupBattleReportCenter::getUsedSpecialEffectedIDList() const {
    return stepValues(*this, ReportNeeds::addSpecialEffects);
}

std::vector<int> WebGroupBattleReportCenter::getUsedBuffIDList() const {
    return stepValues(*this, ReportNeeds::addBuffs);
}
