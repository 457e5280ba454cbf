#pragma once

#include <optional>

#include "components/DeviceLook.h"
#include "net/message/data/GroupBattleData.h"
#include "net/message/s2c/MultimissionGCMessage.h"
#include "platform/Timer.h"
#include "platform/display/Sprite.h"
#include "utils/TextStyle.h"
#include "view/common/lists/RowList.h"

class BattleEnd;
class Button;
class CreateTeam;
class DropDownMenu;
class TeamInfo;
class TeamItem;
class TextField;
namespace gc {
struct GC_CREATE_TEAM_PANNEL;
struct GC_IN_TEAM_PANNEL;
struct GC_NO_MISSION_PANNEL;
}  // namespace gc

/// The group battle's lobby in both trees: the open teams, filtered by map, Fast join, and below or beside them the
/// pane of the player's state (making a team, in a team, or done for the day). While it is up it asks for the teams
/// every three seconds; closing it in a team leaves the team. It does not come up over the group battle: a list that
/// arrives while it is down waits, and shows when it comes up.
class GroupBattleLobby final : public Sprite {
public:
    enum State { PANEL_STATE_END = 0, PANEL_STATE_CREATE = 1, PANEL_STATE_IN = 2 };
    static constexpr int TEAM_NUM = 20;
    /// The most maps that a menu offers: each is an entry made at once.
    static constexpr std::size_t MAP_NUM = 50;

    struct Look {
        Rect header, noTeam;
        RowLook list;
        Point listAt;
        Point menu, fastJoin, panes;
        int menuLimit;
        const char* buttonSkin;
        Size fastJoinSize;  // 0 on a side keeps the skin's
        TextStyle::TextSize textSize;
        int headerText, noTeamText, fastJoinText;
    };
    GroupBattleLobby(Look&&) = delete;
    explicit GroupBattleLobby(const Look& look) : look_(look) {}

    /// Whether the server's list may bring the screen up now.
    static bool opensNow();
    /// The screen has come up; the first ask follows three seconds later.
    void opened();
    /// The screen has gone.
    void closed();
    /// Another role enters: nothing of this one is left to leave.
    void clear();
    int currentState() const { return state_; }

    Ref<RowList<TeamItem>> teams;
    Ref<TextField> noTeamInfoTxt;
    Ref<DropDownMenu> areaInfoCombobox;
    Ref<Button> kuaiSuJiaRuBtn;
    Ref<CreateTeam> createTeamPanel;
    Ref<TeamInfo> teamInfoPanel;
    Ref<BattleEnd> battleEndPanel;

private:
    void build() override;
    void setFaceData(const gc::GC_TEAM_PANNEL& list);
    void showCreate(const gc::GC_CREATE_TEAM_PANNEL& pane);
    void showTeam(const gc::GC_IN_TEAM_PANNEL& pane);
    void showEnd(const gc::GC_NO_MISSION_PANNEL& pane);
    void pickMap(int index);
    void ask();
    Ref<TeamItem> makeRow();
    void fillRow(TeamItem& row, int index);
    void join(Long teamId);

    const Look& look_;
    bool up_ = false;
    int state_ = PANEL_STATE_END;
    std::optional<State> pane_;  // of the last valid state
    std::vector<MissionTeamInfo> teams_;
    std::optional<gc::GC_TEAM_PANNEL> waiting_;  // the newest list that came while the screen was down
    std::vector<MissionInfo> maps_;
    Timer refresh_{3000};
};
