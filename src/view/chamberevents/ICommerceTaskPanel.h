/*
 * Abstract entry point that hands a panel its quest message by reference.
 */
#pragma once

namespace gc {
struct GC_COMMORCE_QUEST;
}  // namespace gc

/// `PANEL_GUILD_TASK`
class ICommerceTaskPanel {
public:
    virtual ~ICommerceTaskPanel() = default;
    virtual void setData(const gc::GC_COMMORCE_QUEST& quest) = 0;
};
