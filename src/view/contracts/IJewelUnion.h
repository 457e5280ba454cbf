#pragma once

namespace gc {
struct GC_JEWELRYALLIANCE_BATTLE;
struct GC_OPEN_JEWELRYALLIANCE;
}  // namespace gc

/// The screen of the jewel alliance: a face on the phones, a window on the other trees.
class IJewelUnion {
public:
    virtual ~IJewelUnion() = default;
    /// The floor that the player stands on, as the screen opens.
    virtual void showCurrentInfo(const gc::GC_OPEN_JEWELRYALLIANCE& floor) = 0;
    /// The record of a fight; it comes also while the screen is hidden.
    virtual void showBattleRecords(const gc::GC_JEWELRYALLIANCE_BATTLE& record) = 0;
};
