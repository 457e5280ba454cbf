#pragma once

#include <array>

#include "view/common/frame/BasePanel.h"
#include "view/contracts/ICampBattle.h"

class CampBattleView;
class Effect;
class MemberContiner;
class Scroller;

/// The tablet's camp war, a window: beside what both trees show, both factions' members in two level groups each.
class WebCampBattlePanel final : public BasePanel, public ICampBattle {
public:
    static constexpr std::size_t recordsLength = 35;  // of each record list

    WebCampBattlePanel() : BasePanel(PanelType::PANEL_CAMP_BATTLE, false) {}
    /// The server's standing does not bring it up over another player's details or over a fight.
    static bool opensNow();

    void startCampBattle() override;
    /// A change of role: the count stops and auto-join is off; the model has let go of the rest.
    void clear() override;
    CampBattleView* view() const { return view_; }

    std::array<Ref<MemberContiner>, 4> groups;  // left low, left high, right low, right high

private:
    void initPanel() override;
    void drawMembers();
    void activityChanged(int activityId, int state);
    void stack(int column);

    Ref<CampBattleView> view_;
    std::array<Ref<Scroller>, 2> columns_;
    std::array<Ref<Sprite>, 2> columnContent_;
    Ref<Effect> effect_;
};
