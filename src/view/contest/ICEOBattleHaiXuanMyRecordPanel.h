/*
 * Takes the server's first-stage record message and leaves its display to the implementing window.
 */
#pragma once

namespace gc {
struct GC_CEOWAR_MY_REPORT_STAGE1;
}  // namespace gc

/// `PANEL_CEO_BATTLE_HAI_XUAN_RECORD`
class ICEOBattleHaiXuanMyRecordPanel {
public:
    virtual ~ICEOBattleHaiXuanMyRecordPanel() = default;
    virtual void setData(const gc::GC_CEOWAR_MY_REPORT_STAGE1& record) = 0;
};
