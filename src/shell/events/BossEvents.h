#pragma once

#include "shell/NResponder.h"

namespace gc {
struct GC_BOSS_BLOOD;
struct GC_BOSS_JOIN;
struct GC_BOSS_RANK;
struct GC_WAR_ENCOURAGE;
}  // namespace gc

namespace ApplicationCMD {

// For the boss battle's window, also while it is hidden: the server sends them while the boss is fought.

/// The boss's health after each hit of a round.
inline constexpr BusEvent<gc::GC_BOSS_BLOOD> BOSS_HEALTH{"ApplicationCMD_boss_health"};
/// The inspire bonus, and whether the one-key inspire is still allowed.
inline constexpr BusEvent<gc::GC_WAR_ENCOURAGE> BOSS_INSPIRE{"ApplicationCMD_boss_inspire"};
/// The damage ranking and the player's own damage.
inline constexpr BusEvent<gc::GC_BOSS_RANK> BOSS_RANK{"ApplicationCMD_boss_rank"};
/// Whether the automatic attack is offered.
inline constexpr BusEvent<gc::GC_BOSS_JOIN> BOSS_AUTO_ATTACK{"ApplicationCMD_boss_auto_attack"};

}  // namespace ApplicationCMD
