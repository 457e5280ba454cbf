#pragma once

#include <vector>

#include "net/message/data/TeamBattleData.h"
#include "platform/Timer.h"
#include "platform/display/Sprite.h"
#include "view/common/lists/RowList.h"

class ArmyItem;
class Button;
class TextField;
namespace gc {
struct GC_SHOW_TEAM_LIST_PANEL;
}

/// The open teams of the 3v3 lobby, with the player's points and the ways into a team. While it shows, it asks for
/// the teams again three seconds after each list; hidden, it asks no more.
class ArmyListPanel final : public Sprite {
public:
    static constexpr int ITEM_MAX = 20;  // a longer list shows its first twenty

    void setArmyList(const gc::GC_SHOW_TEAM_LIST_PANEL& list);
    /// Shows it, and asks again three seconds later.
    void open();
    /// Hides it, and drops the ask that waits.
    void close();
    bool refreshWaits() const { return refresh_.running(); }
    /// Its ask for the teams has gone, and no list has come since.
    bool refreshAsked() const { return asked_; }
    /// The answer to its ask is awaited no more.
    void forgetAsk() { asked_ = false; }

    Ref<RowList<ArmyItem>> teams;
    Ref<TextField> points;
    Ref<Button> fastJoin, createTeam, myTeam;
    Ref<Button> rankButton;   // the phone's
    Ref<TextField> rankLink;  // the tablet's
    bool mInTeam = false;

private:
    void build() override;
    Ref<ArmyItem> makeRow();
    void fillRow(ArmyItem& row, int index);

    std::vector<TvtTeamInfoData> teams_;
    Timer refresh_{3000, 1};
    bool asked_ = false;
};
