#pragma once

#include "net/message/data/GroupBattleData.h"
#include "platform/display/Sprite.h"

class Button;
class Shape;
class TextField;

/// A team of the lobby's list: its map, members, rewards and leader, and Join while it is open to the player.
class TeamItem final : public Sprite {
public:
    /// Hears Join with the team's id.
    explicit TeamItem(Callback<void(Long)> join) : join_(std::move(join)) {}

    void setData(const MissionTeamInfo& team);
    const MissionTeamInfo& data() const { return team_; }

    Ref<Button> joinButton;

private:
    void build() override;

    Callback<void(Long)> join_;
    MissionTeamInfo team_;
    Ref<TextField> map_, members_, rewards_, leader_, status_;
    Ref<Shape> ownTeam_;
};
