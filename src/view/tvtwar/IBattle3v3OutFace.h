/*
 * An abstract face through which a caller hands over the team list, the own team or the matching
 * data, each by reference.
 */
#pragma once

namespace gc {
struct GC_SHOW_MY_TEAM_PANEL;
struct GC_SHOW_TEAM_LIST_PANEL;
struct GC_TVT_MATCH_DIALOG;
}  // namespace gc

/// `FACE_3V3_OUT`
class IBattle3v3OutFace {
public:
    virtual ~IBattle3v3OutFace() = default;
    virtual void setArmyList(const gc::GC_SHOW_TEAM_LIST_PANEL& list) = 0;
    virtual void setMyArmyList(const gc::GC_SHOW_MY_TEAM_PANEL& team) = 0;
    virtual void setLoadingData(const gc::GC_TVT_MATCH_DIALOG& matching) = 0;
};
