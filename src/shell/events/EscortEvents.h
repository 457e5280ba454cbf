#pragma once

#include <string>
#include <vector>

#include "shell/NResponder.h"

namespace ApplicationCMD {

/// The lines of the escort log; the box shows the last two.
inline constexpr BusEvent<std::vector<std::string>> ESCORT_LOGS{"ApplicationCMD_escort_logs"};
/// The server's word on a speed-up of the player's convoy, and the milliseconds then left.
inline constexpr BusEvent<std::string, int> ESCORT_SPEEDUP{"ApplicationCMD_escort_speedup"};
/// The two notices of the reputation bonus: when it applies, and how large it is.
inline constexpr BusEvent<std::string> ESCORT_PRIZE_TIME{"ApplicationCMD_escort_prize_time"};
inline constexpr BusEvent<std::string> ESCORT_PRIZE_RATE{"ApplicationCMD_escort_prize_rate"};
/// The invited friend said no.
inline constexpr BusEvent<> ESCORT_INVITE_REFUSED{"ApplicationCMD_escort_invite_refused"};

}  // namespace ApplicationCMD
