/*
 * Lets callers refresh the speed collection offer without knowing its layout.
 */
#pragma once

namespace gc {
struct GC_WITHDRAW_SPECIAL;
}  // namespace gc

/// `PANEL_JIA_JI_LING_QUE`
class ISpeedCollection {
public:
    virtual ~ISpeedCollection() = default;
    virtual void updateMsg(const gc::GC_WITHDRAW_SPECIAL& offer) = 0;
};
