#pragma once

#include "platform/display/Sprite.h"

class Button;
class DropDownMenu;
class TextField;
struct MissionInfo;
namespace gc {
struct GC_CREATE_TEAM_PANNEL;
}  // namespace gc

/// The lobby's pane for making a team: the map, which stays chosen while the lobby is open, and Create.
class CreateTeam final : public Sprite {
public:
    void setData(const gc::GC_CREATE_TEAM_PANNEL& pane);
    /// The lobby has closed.
    void forget() { missionId_ = -1; }

    Ref<DropDownMenu> areaCombobox;
    Ref<Button> createButton;

private:
    void build() override;
    void pick(int index);
    void create();

    std::vector<MissionInfo> maps_;
    int missionId_ = -1;
    Ref<TextField> info_;
};
