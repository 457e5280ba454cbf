/*
 * Keeps the last single battle that was read and answers from it. A successful parseReport swaps
 * in a new shared report; until the first one, the getters fall back to a blank report, so callers
 * need no null check. The lists of what to load are gathered afresh on each call by walking the
 * armies, rounds or car records, mostly through the helpers in ReportNeeds.
 */
#include "model/battle/BattleReportCenter.h"

#include <algorithm>

#include "model/battle/BattleKeys.h"
#include "model/battle/ReportNeeds.h"
#include "shell/LogManager.h"

namespace {

// Static because the getters hand out references into it, which must outlive the call.
const BattleReport& empty() {
    static const BattleReport report;
    return report;
}

std::vector<std::string> photos(const BattleArmyVO& army) {
    std::vector<std::string> ids;
    ReportNeeds::addPhotos(army, ids);
    return ids;
}

}  // namespace

bool BattleReportCenter::parseReport(std::string_view text, int backFaceType) {
    try {
        // A throw leaves this assignment undone, so report_ and the values set below still belong
        // together, all from the last good report.
        report_ = BattleReport::read(text);
    } catch (const BattleReportError& error) {
        LogManager::getInstance()->printLog(LogLevel::ERROR, "battle report dropped", error.what());
        return false;
    }
    // Copied out because askerTookPlayerBack sets it to 0, while the shared report is const.
    battleType_ = report_->battleType;
    this->backFaceType = backFaceType;
    backGroudID = report_->result_report.background;
    return true;
}

// Both branches are const lvalues of one type, so nothing is copied. The reference lives only as
// long as the report: a later successful parse drops this object's share, and whoever needs the
// data longer must hold report().
const BattleArmyVO& BattleReportCenter::attackArmyVO() const { return (report_ ? *report_ : empty()).attackArmyVO; }
const BattleArmyVO& BattleReportCenter::defenceArmyVO() const { return (report_ ? *report_ : empty()).defenceArmyVO; }
const BattleRounds& BattleReportCenter::records_Report() const { return (report_ ? *report_ : empty()).records_Report; }
const BattleResult& BattleReportCenter::result_report() const { return (report_ ? *report_ : empty()).result_report; }
const std::vector<std::vector<Battle3v3Player>>& BattleReportCenter::battle3v3PlayerInfo() const {
    return (report_ ? *report_ : empty()).battle3v3PlayerInfo;
}
const std::vector<std::vector<BattleRideRecord>>& BattleReportCenter::getRideData() const {
    return (report_ ? *report_ : empty()).rideInfo;
}

bool BattleReportCenter::getIsHaveRide(bool attacker) const {
    const auto& rides = getRideData();
    const std::size_t side = attacker ? 0 : 1;
    // The size is tested first because a report that names no cars has no inner lists to index.
    // With one record for side 0 and an empty list for side 1, the attacker gets true and the
    // defender false.
    const bool has = side < rides.size() && !rides[side].empty();
    logDebug("the side has a car", side, has);
    return has;
}

std::vector<std::string> BattleReportCenter::getAttackArmySolderIdList() const { return photos(attackArmyVO()); }
std::vector<std::string> BattleReportCenter::getDefenceArmySolderIdList() const { return photos(defenceArmyVO()); }

std::vector<int> BattleReportCenter::getUsedSkillEffectIDList() const {
    std::vector<int> ids;
    ReportNeeds::eachStep(records_Report(), [&](const BattleStep& step) { ReportNeeds::addSkillEffects(step, ids); });
    return ids;
}

std::vector<int> BattleReportCenter::getUsedBuffIDList() const {
    std::vector<int> kinds;
    ReportNeeds::eachStep(records_Report(), [&](const BattleStep& step) { ReportNeeds::addBuffs(step, kinds); });
    return kinds;
}

std::vector<std::string> BattleReportCenter::getRideResList() const {
    std::vector<std::string> ids;
    for (const auto& side : getRideData()) {
        // A side's car is spread over several records, so the first one with a non-empty icon id
        // speaks for the side. A missing id reads as empty here, which is why the result can be
        // dereferenced below.
        const auto found = std::find_if(side.begin(), side.end(), [](const BattleRideRecord& record) {
            return !record.iconId.value_or("").empty();
        });
        if (found != side.end()) ids.push_back(*found->iconId);
    }
    return ids;
}

std::vector<std::string> BattleReportCenter::getRideEffectList() const {
    std::vector<std::string> names;
    // Takes the effects of the first car step in the list whose id has any. An id without effects
    // does not end the search, but a hit does: if two car steps give A and then B, only A is
    // added.
    const auto scan = [&](const std::vector<BattleStep>& steps) {
        for (const BattleStep& step : steps) {
            if (step.index != RideEffectConfig::RIDE_INDEX || !step.rideSkillEffectId) continue;
            const auto found = RideEffectConfig::getEffectId(*step.rideSkillEffectId);
            if (found.empty()) continue;
            for (const std::string& name : found) ReportNeeds::addOnce(names, name);
            return;
        }
    };
    for (const BattleRound& round : (report_ ? *report_ : empty()).rideRecords) {
        for (const BattleAction& action : round) {
            // Scanned apart, so a hit among the attack steps does not hide one among the defence
            // steps.
            scan(action.attack);
            scan(action.defence);
        }
    }
    return names;
}
