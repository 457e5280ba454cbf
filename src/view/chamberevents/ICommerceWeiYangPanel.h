/*
 * Abstract entry point for filling a panel from one message, only forward-declared here.
 */
#pragma once

namespace gc {
struct GC_FEED_CAT_PANNEL_CONTENT;
}  // namespace gc

/// `PANEL_COMMERCE_ACTIVITY_SHANG_XIANG`
class ICommerceWeiYangPanel {
public:
    virtual ~ICommerceWeiYangPanel() = default;
    virtual void setData(const gc::GC_FEED_CAT_PANNEL_CONTENT& content) = 0;
};
