#pragma once

namespace gc {
struct GC_SVROAD_GATE_PANEL;
}  // namespace gc

/// `PANEL_CHALLENGE_GUI_GU`
class IChallengeGuiguPanel {
public:
    virtual ~IChallengeGuiguPanel() = default;
    /// The gate's duel, as the server opens or refreshes it.
    virtual void setCPanelData(const gc::GC_SVROAD_GATE_PANEL& duel) = 0;
};
