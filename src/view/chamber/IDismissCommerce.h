/*
 * Lets a caller pass the server's dismissal question to whichever panel asks it.
 */
#pragma once

namespace gc {
struct GC_SHOW_DISMISS_COMMERCE_DLG;
}  // namespace gc

/// `PANEL_COMMERCE_DISMISS`
class IDismissCommerce {
public:
    virtual ~IDismissCommerce() = default;
    virtual void setData(const gc::GC_SHOW_DISMISS_COMMERCE_DLG& question) = 0;
};
