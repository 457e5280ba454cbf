#pragma once

#include <array>

#include "platform/display/Sprite.h"

class Button;
class CheckBox;
class MemberItemGrid;
class TextField;
namespace gc {
struct GC_IN_TEAM_PANNEL;
}  // namespace gc

/// The lobby's pane of the player's own team: three seats; the leader invites, starts, sets the automatic start,
/// moves and removes; a member may only leave.
class TeamInfo final : public Sprite {
public:
    static constexpr int MEMBERS = 3;

    void setData(const gc::GC_IN_TEAM_PANNEL& pane);
    MemberItemGrid* seat(int index) const { return memberList.at(std::size_t(index)); }

    std::array<Ref<MemberItemGrid>, MEMBERS> memberList;
    Ref<Button> randomBtn, startBtn, leaveBtn;
    Ref<CheckBox> checkBox;
    Ref<TextField> infoTxt;

private:
    void build() override;
    void autoStart();
};
