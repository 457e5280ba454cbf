#pragma once

#include <string_view>

namespace gc {
struct GC_OPEN_CLEAN_MISSION_DLG;
struct GC_DOING_CLEAN_MISSION_DLG;
}  // namespace gc

/// `PANEL_CONTINUOUS_BATTLE`: repeated battles on one stage, or the sweep of an elite map. The opener names it; the
/// server's messages fill it: those that show it hand it their data, the end of a run and a blessing come over the bus
/// and `CleanMissionModel`. It decides nothing about the run itself.
class IContinuousBattlePanel {
public:
    virtual ~IContinuousBattlePanel() = default;
    virtual void setName(std::string_view title) = 0;
    /// The set-up before a run.
    virtual void openCleanMissionDLG(const gc::GC_OPEN_CLEAN_MISSION_DLG& terms) = 0;
    /// A run under way, with the round that has just ended.
    virtual void showDoingCleanMissionMsg(const gc::GC_DOING_CLEAN_MISSION_DLG& progress) = 0;
};
