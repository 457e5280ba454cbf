#pragma once

#include "model/battle/BattleReportCenter.h"
#include "view/contest/ContestRequests.h"

/// What the contest's ways back from a replay keep in the report centre: the report is no longer the contest's.
class BattleReportCenter::WayBack {
public:
    void askerTookPlayerBack() { instance()->askerTookPlayerBack(); }

private:
    friend void ContestRequests::backToMainScreen();
    friend void ContestRequests::backToPhase();
    WayBack() = default;
};
