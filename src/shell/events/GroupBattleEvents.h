#pragma once

#include "shell/NResponder.h"

namespace gc {
struct GC_CREATE_TEAM_PANNEL;
struct GC_IN_TEAM_PANNEL;
struct GC_NO_MISSION_PANNEL;
struct GC_TEAM_PANNEL;
}  // namespace gc

namespace ApplicationCMD {

/// The teams of the group battle's lobby, which opens just before unless a group battle plays.
inline constexpr BusEvent<gc::GC_TEAM_PANNEL> GROUP_BATTLE_TEAMS{"ApplicationCMD_group_battle_teams"};
// What the lobby's lower pane shows, for the lobby while it is up; each fits one state of the teams' message.
inline constexpr BusEvent<gc::GC_CREATE_TEAM_PANNEL> GROUP_BATTLE_CREATE_PANE{"ApplicationCMD_group_battle_create"};
inline constexpr BusEvent<gc::GC_IN_TEAM_PANNEL> GROUP_BATTLE_TEAM_PANE{"ApplicationCMD_group_battle_team"};
inline constexpr BusEvent<gc::GC_NO_MISSION_PANNEL> GROUP_BATTLE_END_PANE{"ApplicationCMD_group_battle_end"};

}  // namespace ApplicationCMD
