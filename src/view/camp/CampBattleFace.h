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
class Scroller;
class CampRankInfo;
class CampRecordItem;

/// The phone's camp war: the player's standing and the time left, the three best kill streaks and the latest fights,
/// of the whole war or the player's own. The server's messages fill it; its buttons join, stop and inspire.
class CampBattleFace final : public BaseFace, public ICampBattle {
public:
    static constexpr std::size_t recordsLength = 10;  // of each record list

    CampBattleFace();

    void startCampBattle() override;
    void setSelfMessage(const gc::GC_OPEN_CAMPWAR_PANEL& standing) override;
    void setAutoBattleState(int state) override;
    void encourageEffectChange(int percent, int maxed) override;
    void refreshRankMsg(const std::vector<CampWarTopConWinUserInfoData>& leaders) override;
    void showCampBattleRecords(const gc::GC_CAMPWAR_FIGHT_RESULT& record) override;
    void closeWithServer() override;
    void clearAllInfo() override;
    void backHandler();

    // What a player reads and touches.
    Ref<CheckBox> allReports, personalReports, battleAutomatic;
    Ref<ButtonWithTips> diamondEncourage;
    Ref<ButtonWithEffect> battleStart;
    Ref<Button> battleStop;
    Ref<TextField> endTime, faction, mostKill, currentKill, wins, losses, encourage;
    Ref<Sprite> records;  // the rows of the list on view
    std::vector<Ref<CampRankInfo>> fontMemberArray;
    const std::vector<gc::GC_CAMPWAR_FIGHT_RESULT>& shownRecords() const;

private:
    void initFace() override;
    void initStanding();
    void showList(int type);
    void redrawRecords();
    void tick(int secondsLeft);
    void leave();
    void autoTapped();

    std::vector<gc::GC_CAMPWAR_FIGHT_RESULT> publicRankListArr_, selfRankListArr_;
    int currentCampRecordsType_ = 0;
    std::vector<Ref<CampRecordItem>> campRecordItemsArray_;
    CountDownTimer timeDiscount_;
    RadioItemGroup choice_;
    Ref<Scroller> recordsView_;
    Ref<Sprite> rankLayer_;
    Ref<MoneyItem> goldItem_, honorItem_;
};
