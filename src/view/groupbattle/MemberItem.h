#pragma once

#include <optional>

#include "net/message/data/GroupBattleData.h"
#include "view/common/items/Item.h"

/// The head of a member of the player's team; the leader drags another member's head onto the other member's seat.
class MemberItem final : public Item {
public:
    explicit MemberItem(double side) : side_(side) {}

    /// None empties the seat.
    void setMember(const std::optional<MissionTeamMateInfo>& member, bool leading, bool draggable);
    const std::optional<MissionTeamMateInfo>& member() const { return member_; }
    void setData(const Object*, ItemGridType) override {}

private:
    void build() override;

    double side_;
    std::optional<MissionTeamMateInfo> member_;
};
