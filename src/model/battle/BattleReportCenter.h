#pragma once

#include "model/IModel.h"
#include "model/battle/BattleReport.h"

/// The single battle last parsed, for the loading screen, the battle faces and the result screens.
class BattleReportCenter final : public Model<BattleReportCenter> {
public:
    /// Replaces the report. A report that cannot be read is logged and dropped, and the last one stays whole.
    bool parseReport(std::string_view text, int backFaceType);

    /// Empty until a report has been read. Replays share it: nothing changes it.
    const std::shared_ptr<const BattleReport>& report() const { return report_; }
    const BattleArmyVO& attackArmyVO() const;
    const BattleArmyVO& defenceArmyVO() const;
    const BattleRounds& records_Report() const;
    const BattleResult& result_report() const;
    const std::vector<std::vector<Battle3v3Player>>& battle3v3PlayerInfo() const;

    /// Sides: 0 the attacker, any other the defender.
    bool getIsHaveRide(bool attacker) const;
    const std::vector<std::vector<BattleRideRecord>>& getRideData() const;
    /// The models to load for each side, once each, in force order.
    std::vector<std::string> getAttackArmySolderIdList() const;
    std::vector<std::string> getDefenceArmySolderIdList() const;
    /// Once each, in the order of the rounds, actions, steps; 54 wherever a step has that key.
    std::vector<int> getUsedSkillEffectIDList() const;
    std::vector<int> getUsedBuffIDList() const;
    /// The car picture of each side that has one, attacker first; the same id may come twice.
    std::vector<std::string> getRideResList() const;
    std::vector<std::string> getRideEffectList() const;

    /// The report's battle type, until the way back of the screen that asked for its replay has been taken.
    int battleType() const { return battleType_; }
    /// Called by the way back of the screen that asked for the replay, as it shows that screen again:
    /// the report is no longer of its type, which is 0 until the next report is read.
    void askerTookPlayerBack() { battleType_ = 0; }

    /// What the contest's ways back from a replay keep here: the report is no longer the contest's. The contest
    /// defines it beside them (`view/contest/ReportWayBack.h`).
    class WayBack;

    // Beside the report, set by the command.
    int backFaceType = 0;   // the face to return to; 0 leaves it to the battle type
    int backGroudID = -1;   // result key 7
    bool isEndNow = false;  // the player may end the replay at once

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&...);
    BattleReportCenter() = default;

    std::shared_ptr<const BattleReport> report_;
    int battleType_ = 0;
};
