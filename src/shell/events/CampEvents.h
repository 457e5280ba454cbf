#pragma once

#include "shell/NResponder.h"

namespace gc {
struct GC_CAMPWAR_ENCOURAGE;
}  // namespace gc

namespace ApplicationCMD {

// For the camp war's screen (`FACE_CAMP_BATTLE` on phones, else `PANEL_CAMP_BATTLE`), also while it is hidden; what
// it shows besides comes from `CampWarModel`.

/// The server's answer to auto-join: 1 joins at once and keeps the box ticked.
inline constexpr BusEvent<int> CAMP_WAR_AUTO_JOIN{"ApplicationCMD_camp_war_auto_join"};
/// The inspire bonus, and whether the one-key inspire has been used up.
inline constexpr BusEvent<gc::GC_CAMPWAR_ENCOURAGE> CAMP_WAR_INSPIRE{"ApplicationCMD_camp_war_inspire"};
/// The server closed the war: its screen goes, if it is on view, without a word to the server.
inline constexpr BusEvent<> CAMP_WAR_CLOSED{"ApplicationCMD_camp_war_closed"};

}  // namespace ApplicationCMD
