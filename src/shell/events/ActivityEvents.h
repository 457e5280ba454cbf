#pragma once

#include "shell/NResponder.h"

/// The events of the server's event list, by the ids that the server gives them.
namespace ActivityId {
inline constexpr int BOSS_FIRST = 3, BOSS_LAST = 5;  // the boss battles
inline constexpr int CAMP_WAR = 6;
inline constexpr int GEM_ORE = 7;
inline constexpr int DONATION = 9, DONATION_AGAIN = 10;  // the server-wide donation
inline constexpr int TEAM_WAR = 11;                      // the three-a-side battles
}  // namespace ActivityId

/// The states of an event of the list.
namespace ActivityState {
inline constexpr int ENDED = 3;
}

namespace ApplicationCMD {

/// One event of the list has changed: its id and its state. The model holds it already; each feature follows its own
/// events, a screen from its build hook and what is not a screen from its wiring's `.prepare`.
inline constexpr BusEvent<int, int> ACTIVITY_CHANGED{"ApplicationCMD_activity_changed"};

}  // namespace ApplicationCMD
