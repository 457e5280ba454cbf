/*
 * Lets a caller pass on the rank message, for which a forward declaration suffices here.
 */
#pragma once

namespace gc {
struct GC_TVT_SCORE_RANK;
}  // namespace gc

/// `PANEL_3V3_SCORE_RANK`
class IBattle3v3ScoreRankPanel {
public:
    virtual ~IBattle3v3ScoreRankPanel() = default;
    virtual void setPanelData(const gc::GC_TVT_SCORE_RANK& rank) = 0;
};
