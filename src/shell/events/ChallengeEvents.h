#pragma once

#include "shell/NResponder.h"

namespace gc {
struct GC_GATEPANEL_EXIT;
struct GC_REPLY_CLIENT;
struct GC_SVROAD_GAME_RESULT;
struct GC_SVROAD_PANEL;
}  // namespace gc

// The gate challenge: its map face opens just before the gates arrive; the duel window takes the rest only while it
// is shown.
namespace ApplicationCMD {

/// The five gates of the map.
inline constexpr BusEvent<gc::GC_SVROAD_PANEL> CHALLENGE_GATES{"ApplicationCMD_challenge_gates"};
/// The outcome of a bout of the duel.
inline constexpr BusEvent<gc::GC_SVROAD_GAME_RESULT> CHALLENGE_BOUT{"ApplicationCMD_challenge_bout"};
/// The server ends the duel.
inline constexpr BusEvent<gc::GC_GATEPANEL_EXIT> CHALLENGE_EXIT{"ApplicationCMD_challenge_exit"};
/// The server has taken the duel's last operation: the controls may be used again.
inline constexpr BusEvent<gc::GC_REPLY_CLIENT> CHALLENGE_REPLY{"ApplicationCMD_challenge_reply"};

}  // namespace ApplicationCMD
