#pragma once

#include "view/contest/ContestRequests.h"

/// `PANEL_CEO_BATTLE_REPORT`
class ICEOBattleReportPanel {
public:
    virtual ~ICEOBattleReportPanel() = default;
    /// The pairing that the answer's window keeps.
    virtual void expect(const ContestRequests::LookNode& pairing) = 0;
};
