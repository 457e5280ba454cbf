/*
 * Lets callers fill the cost dialog without knowing its concrete panel.
 */
#pragma once

namespace gc {
struct GC_SHOW_OPTION_DLG;
}  // namespace gc

/// `PANEL_COMMON_COST_MONEY_SHOW`
class ICostPanel {
public:
    virtual ~ICostPanel() = default;
    virtual void setData(const gc::GC_SHOW_OPTION_DLG& dialog) = 0;
};
