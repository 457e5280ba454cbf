#pragma once

namespace gc {
struct GC_CEOWAR_RULE_PANEL;
}  // namespace gc

/// `PANEL_CEO_BATTLE_RIGISTRATION`
class ICEOBattleRigistrationPanel {
public:
    virtual ~ICEOBattleRigistrationPanel() = default;
    virtual void setData(const gc::GC_CEOWAR_RULE_PANEL& page) = 0;
};
