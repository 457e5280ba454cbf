#pragma once

namespace gc {
struct GC_JEWELRYALLIANCE_BATTLE;
struct GC_OPEN_JEWELRYALLIANCE;
}  // namespace gc

/// The jewel alliance floors: `FACE_JEWEL_UNION` on phones, else `PANEL_JEWEL_UNION`.
class IJewelUnion {
public:
    virtual ~IJewelUnion() = default;
    virtual void setData(const gc::GC_OPEN_JEWELRYALLIANCE& floor) = 0;
    /// Also reaches a screen that is hidden.
    virtual void showBattleRecords(const gc::GC_JEWELRYALLIANCE_BATTLE& fight) = 0;
};
