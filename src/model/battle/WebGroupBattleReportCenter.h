#pragma once

#include "model/IModel.h"
#include "model/battle/BattleReport.h"

/// The group battle last parsed, on every platform.
class WebGroupBattleReportCenter final : public Model<WebGroupBattleReportCenter> {
public:
    /// Replaces the report. A report that cannot be read is logged and dropped, and the last one stays whole.
    bool parseReport(std::string_view text, int backFaceType);

    /// Empty until a report has been read. Replays share it: nothing changes it.
    const std::shared_ptr<const GroupBattleReport>& report() const { return report_; }
    const std::vector<BattleArmyVO>& attackArmyVOArray() const;
    const std::vector<BattleArmyVO>& defenceArmyVOArray() const;
    const std::vector<GroupBattleReport::Soldier>& soldiersInfo() const;
    int enmysNum() const;
    int concurrentFightNum() const;
    const std::optional<std::string>& title() const;
    const std::vector<std::vector<std::optional<GroupFight>>>& records_Report() const;
    const BattleResult& result_report() const;

    /// Once each, in first-seen order, over the armies of the attackers' (defenders') list.
    std::vector<std::string> getAttackArmySolderIdList() const;
    std::vector<std::string> getDefenceArmySolderIdList() const;
    /// Once each, in first-seen order, over every step of every fight.
    std::vector<int> getUsedSkillEffectIDList() const;
    std::vector<int> getUsedSpecialEffectedIDList() const;
    std::vector<int> getUsedBuffIDList() const;

    int battleType = 0;
    int backFaceType = 0;
    bool isEndNow = false;

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&...);
    WebGroupBattleReportCenter() = default;

    std::shared_ptr<const GroupBattleReport> report_;
};
