#pragma once

namespace gc {
struct GC_CEOWAR_RULE_PANEL;
}  // namespace gc
/// Which contest the player asks to enter.
enum class ContestStage { Local, CrossServer };

/// `PANEL_CEO_BATTLE_RIGISTRATION`
class ICEOBattleRigistrationPanel {
public:
    virtual ~ICEOBattleRigistrationPanel() = default;
    virtual void setData(const gc::GC_CEOWAR_RULE_PANEL& page) = 0;
    /// Asks the server for the contest's registration, which its answer opens the window for, titled and decorated
    /// for the stage.
    virtual void askFor(ContestStage stage) = 0;
};
