#pragma once

#include <string_view>

/// `PANEL_CONTINUOUS_BATTLE`: repeated battles on one stage, or the sweep of an elite map. The opener names it; the
/// server's `GC_OPEN_CLEAN_MISSION_DLG` fills it.
class IContinuousBattlePanel {
public:
    virtual ~IContinuousBattlePanel() = default;
    virtual void setName(std::string_view title) = 0;
};
