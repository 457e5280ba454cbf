#pragma once

#include "view/contest/ContestRequests.h"

namespace gc {
struct GC_CEOWAR_GET_REPORT_LIST;
}  // namespace gc

/// `PANEL_CEO_BATTLE_REPORT`
class ICEOBattleReportPanel {
public:
    virtual ~ICEOBattleReportPanel() = default;
    virtual void setData(const gc::GC_CEOWAR_GET_REPORT_LIST& report) = 0;
    /// The pairing that the answer's window keeps.
    virtual void expect(const ContestRequests::LookNode& pairing) = 0;
};
