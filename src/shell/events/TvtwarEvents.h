#pragma once

#include "shell/NResponder.h"

namespace ApplicationCMD {

/// The player has left the 3v3 team, or matching has begun: the deployment, the secretary choice and the rules close.
inline constexpr BusEvent<> TVT_LEAVE_TEAM{"ApplicationCMD_tvt_leave_team"};
/// A list of the open 3v3 teams has come, whether or not the lobby took it.
inline constexpr BusEvent<> TVT_TEAM_LIST{"ApplicationCMD_tvt_team_list"};
/// The 3v3 war has ended while its lobby showed: the lobby empties.
inline constexpr BusEvent<> TVT_WAR_LEFT{"ApplicationCMD_tvt_war_left"};

}  // namespace ApplicationCMD
