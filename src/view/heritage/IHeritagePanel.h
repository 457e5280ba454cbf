#pragma once

namespace gc {
struct GC_HERITAGE_SECRETARY_LIST;
}  // namespace gc

/// `PANEL_CHUAN_CHENG`
class IHeritagePanel {
public:
    virtual ~IHeritagePanel() = default;
    /// A preselected heritager counts as chosen; a preselected receiver is only shown.
    virtual void getListMsg(const gc::GC_HERITAGE_SECRETARY_LIST& list) = 0;
};
