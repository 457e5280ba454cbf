#pragma once

#include "components/RadioItemGroup.h"
#include "net/message/s2c/CampwarGCMessage.h"
#include "utils/CountDownTimer.h"
#include "view/common/frame/BaseFace.h"
#include "view/contracts/ICampBattle.h"

class ButtonWithEffect;
class ButtonWithTips;
class CheckBox;
class MoneyItem;
class CampRankInfo;
class CampRecordItem;
template <class Row>
class RowList;

/// The phone's camp war: the player's standing and the time left, the best kill streaks and the latest fights, of the
/// whole war or the player's own. It follows `CampWarModel` and the war's bus events; its buttons join, stop and
/// inspire.
class CampBattleFace final : public BaseFace, public ICampBattle {
public:
    static constexpr std::size_t recordsLength = 10;  // of each record list on view
    static constexpr std::size_t ranksLength = 10;    // kill streaks on view

    CampBattleFace();

    void startCampBattle() override;
    void backHandler();

    // What a player reads and touches.
    Ref<CheckBox> allReports, personalReports, battleAutomatic;
    Ref<ButtonWithTips> diamondEncourage;
    Ref<ButtonWithEffect> battleStart;
    Ref<Button> battleStop;
    Ref<TextField> endTime, faction, mostKill, currentKill, wins, losses, encourage;
    Ref<RowList<CampRecordItem>> records;  // of the list on view
    Ref<RowList<CampRankInfo>> ranks;

private:
    void initFace() override;
    void initStanding();
    void follow();
    void drawStanding();
    void drawLeaders();
    void inspired(const gc::GC_CAMPWAR_ENCOURAGE& inspire);
    void setAutoBattleState(int state);
    void closedByServer();
    void warEnded();
    void showList(int type);
    void redrawRecords();
    /// The newest records of the list on view, at most `recordsLength`: record `index` of them.
    const gc::GC_CAMPWAR_FIGHT_RESULT& shownRecord(int index) const;
    int shownRecords() const;
    void tick(int secondsLeft);
    void leave();
    void autoTapped();
    void stopTapped();

    int currentCampRecordsType_ = 0;
    CountDownTimer timeDiscount_;
    RadioItemGroup choice_;
    Ref<MoneyItem> goldItem_, honorItem_;
};
