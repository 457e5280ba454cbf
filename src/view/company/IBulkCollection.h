/*
 * Lets callers pass a bulk offer on without knowing which layout shows it.
 */
#pragma once

namespace gc {
struct GC_WITHDRAW_ONEKEY_SPECIAL;
}  // namespace gc

/// `PANEL_PI_LIANG_LING_QUE`
class IBulkCollection {
public:
    virtual ~IBulkCollection() = default;
    virtual void showPanelMsg(const gc::GC_WITHDRAW_ONEKEY_SPECIAL& offer) = 0;
};
