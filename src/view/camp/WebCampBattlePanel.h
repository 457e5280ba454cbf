#pragma once

#include "components/RadioItemGroup.h"
#include "net/message/s2c/CampwarGCMessage.h"
#include "utils/CountDownTimer.h"
#include "view/common/frame/BasePanel.h"
#include "view/contracts/ICampBattle.h"

class ButtonWithEffect;
class ButtonWithTips;
class CheckBox;
class Effect;
class MemberContiner;
class MoneyItem;
class RankInfo;
class Scroller;

/// The tablet's camp war: the player's standing and the time left, the best kill streaks, the records of the whole war
/// and of the player, and both factions' members in two level groups each.
class WebCampBattlePanel final : public BasePanel, public ICampBattle {
public:
    static constexpr std::size_t recordsLength = 35;  // of each record list

    WebCampBattlePanel();

    void startCampBattle() override;
    void setSelfMessage(const gc::GC_OPEN_CAMPWAR_PANEL& standing) override;
    void setAutoBattleState(int state) override;
    void encourageEffectChange(int percent, int maxed) override;
    void refreshRankMsg(const std::vector<CampWarTopConWinUserInfoData>& leaders) override;
    void showCampBattleRecords(const gc::GC_CAMPWAR_FIGHT_RESULT& record) override;
    void showMembers(const gc::GC_CAMPWAR_USER_LIST& members) override;
    void closeWithServer() override;
    void clearAllInfo() override;
    /// A change of role: the ranks, the records and the count go, and auto-join is off.
    void clear() override;

    // What a player reads and touches.
    Ref<CheckBox> allReports, personalReports, battleAutomatic;
    Ref<ButtonWithTips> yijianEncourage;
    Ref<ButtonWithEffect> battleStart;
    Ref<Button> battleStop;
    Ref<TextField> endTime, recordText, mostKill, currentKill, wins, losses, encourage;
    std::vector<Ref<RankInfo>> fontMemberArray;
    std::array<Ref<MemberContiner>, 4> groups;  // left low, left high, right low, right high
    const std::vector<std::string>& shownRecords() const;

private:
    void initPanel() override;
    void initStanding();
    void closedByButton();
    void showList(int type);
    void redrawRecords();
    void stack(int column);
    void tick(int secondsLeft);
    void autoTapped();

    std::vector<std::string> publicRankListArr_, selfRankListArr_;
    int currentCampRecordsType_ = 0;
    CountDownTimer timeDiscount_;
    RadioItemGroup choice_;
    Ref<Scroller> recordView_, rankView_;
    std::array<Ref<Scroller>, 2> columns_;
    std::array<Ref<Sprite>, 2> columnContent_;
    Ref<Sprite> recordContent_, rankRow_;
    Ref<MoneyItem> goldItem_, honorItem_;
    Ref<Effect> effect_;
};
