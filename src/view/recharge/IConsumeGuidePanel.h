/*
 * Lets the server's guide data reach the panel without naming its class.
 */
#pragma once

namespace gc {
struct GC_NEW_GUY_COST_PANEL;
}  // namespace gc

/// `PANEL_CONSUME_GUIDE`
class IConsumeGuidePanel {
public:
    virtual ~IConsumeGuidePanel() = default;
    virtual void setData(const gc::GC_NEW_GUY_COST_PANEL& guide) = 0;
};
