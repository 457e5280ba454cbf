/*
 * Gives the battle commands an object that stands between them and the report centers, the
 * activity model and the loading screens. A caller first has a report parsed, which fills the
 * center of its kind, and can then start the loading screen of that kind. The question whether a
 * battle is automatic is answered from the single center's battle type.
 */
#include "app/BattlePlaybackWiring.h"

#include "app/CommandCtroler.h"
#include "model/ActivityModelLocator.h"
#include "model/ModelWriter.h"
#include "model/battle/BattleReportCenter.h"
#include "model/battle/WebGroupBattleReportCenter.h"
#include "net/message/c2s/BosswarCGMessage.h"
#include "net/message/c2s/CampwarCGMessage.h"
#include "shell/constants/BattleType.h"
#include "view/contracts/BattleScreens.h"

namespace {

// Holds no state of its own; what it reads and writes lives in the centers and models, so one
// shared instance is enough.
class BattlePlayback final : public Object, public IBattlePlayback {
public:
    bool parseReport(Kind kind, const std::string& report, int backFaceType, bool isEndNow) override {
        if (kind == Kind::Group) {
            auto* group = WebGroupBattleReportCenter::edit(ModelWriter());
            // The flag isEndNow is set only after the report has been read. A report that fails
            // returns false and leaves the flag of the battle before it.
            if (!group->parseReport(report, backFaceType)) return false;
            group->isEndNow = isEndNow;
            return true;
        }
        auto* single = BattleReportCenter::edit(ModelWriter());
        if (!single->parseReport(report, backFaceType)) return false;
        single->isEndNow = isEndNow;
        return true;
    }

    Automatic automatic() const override {
        const auto* activity = ActivityModelLocator::getInstance();
        const int type = BattleReportCenter::getInstance()->battleType();
        // Type and switch must both match. With the camp switch on, a BOSSBATTLE still gives No
        // unless the boss switch is on as well.
        if (type == BattleType::CAMPBATTLE && activity->isAutoBattle()) return Automatic::Camp;
        if (type == BattleType::BOSSBATTLE && activity->isAutoBossBattle()) return Automatic::Boss;
        return Automatic::No;
    }

    /// What the camp screen's start does, then the end of the report that is not shown.
    void joinNextCampBattle() override {
        CampwarCGMessage::CG_CAMPWAR_JOIN();
        CampwarCGMessage::CG_CAMPWAR_REPORT_END();
    }

    void reopenBossBattle() override { BosswarCGMessage::CG_OPEN_BOSSWAR_DLG(); }

    // The kind has to be the one given to parseReport(), since each loading screen belongs to its
    // own kind of report.
    void startLoading(Kind kind) override {
        if (kind == Kind::Group) {
            BattleScreens::showGroupBattleLoading();
        } else {
            BattleScreens::showBattleLoading();
        }
    }
};

}  // namespace

void connectBattlePlayback() { CommandCtroler::playback = singleton<BattlePlayback>(); }
