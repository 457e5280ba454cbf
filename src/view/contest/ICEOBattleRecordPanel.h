/*
 * Takes the second-stage record message by reference, so a forward declaration is enough here.
 */
#pragma once

namespace gc {
struct GC_CEOWAR_MY_REPORT_STAGE2;
}  // namespace gc

/// `PANEL_CEO_BATTLE_MY_RECORD`
class ICEOBattleRecordPanel {
public:
    virtual ~ICEOBattleRecordPanel() = default;
    virtual void setData(const gc::GC_CEOWAR_MY_REPORT_STAGE2& record) = 0;
};
