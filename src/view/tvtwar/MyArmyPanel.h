#pragma once

#include <vector>

#include "net/message/data/TeamBattleData.h"
#include "platform/display/Sprite.h"
#include "view/common/lists/RowList.h"

class Button;
class CheckBox;
class TeamMemberItem;
namespace gc {
struct GC_SHOW_MY_TEAM_PANEL;
}

/// The player's own 3v3 team: its members and what the leader or a member may do with it.
class MyArmyPanel final : public Sprite {
public:
    static constexpr int ITEM_MAX = 3;

    void setMyArmyList(const gc::GC_SHOW_MY_TEAM_PANEL& team);
    /// The area that the matching overlay covers, in this node's space.
    static Rect area();

    Ref<RowList<TeamMemberItem>> members;
    Ref<CheckBox> autoMatch;
    Ref<Button> dismiss, deploy, others, match, exit;
    bool mIsLeader = false;

private:
    void build() override;
    Ref<TeamMemberItem> makeRow();
    void fillRow(TeamMemberItem& row, int index);

    std::vector<TvtTeamMateInfoData> members_;
};
