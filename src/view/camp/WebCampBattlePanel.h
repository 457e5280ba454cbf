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
template <class Row>
class RowList;

/// The tablet's camp war: the player's standing and the time left, the best kill streaks, the records of the whole war
/// and of the player, and both factions' members in two level groups each. It follows `CampWarModel` and the war's bus
/// events.
class WebCampBattlePanel final : public BasePanel, public ICampBattle {
public:
    static constexpr std::size_t recordsLength = 35;  // of each record list

    WebCampBattlePanel();

    void startCampBattle() override;
    /// A change of role: the count stops and auto-join is off; the model has let go of the rest.
    void clear() override;

    // What a player reads and touches.
    Ref<CheckBox> allReports, personalReports, battleAutomatic;
    Ref<ButtonWithTips> yijianEncourage;
    Ref<ButtonWithEffect> battleStart;
    Ref<Button> battleStop;
    Ref<TextField> endTime, recordText, mostKill, currentKill, wins, losses, encourage;
    Ref<RowList<RankInfo>> ranks;
    std::array<Ref<MemberContiner>, 4> groups;  // left low, left high, right low, right high
    /// The records of the list on view, at most `recordsLength`.
    int shownRecords() const;

private:
    void initPanel() override;
    void initStanding();
    void follow();
    void drawStanding();
    void drawLeaders();
    void drawMembers();
    void inspired(const gc::GC_CAMPWAR_ENCOURAGE& inspire);
    void setAutoBattleState(int state);
    void closedByServer();
    void warEnded();
    void stopTapped();
    void closedByButton();
    void showList(int type);
    void redrawRecords();
    void stack(int column);
    void tick(int secondsLeft);
    void autoTapped();

    int currentCampRecordsType_ = 0;
    CountDownTimer timeDiscount_;
    RadioItemGroup choice_;
    Ref<Scroller> recordView_;
    std::array<Ref<Scroller>, 2> columns_;
    std::array<Ref<Sprite>, 2> columnContent_;
    Ref<Sprite> recordContent_;
    Ref<MoneyItem> goldItem_, honorItem_;
    Ref<Effect> effect_;
};
