/*
 * Leads the group battle window through its panes. Only the team list opens the window; the panes
 * for creating a team, for a team joined and for the end are announced as commands and reach
 * whoever listens.
 */
#include "handler/MultimissionHandler.h"

#include "shell/events/GroupBattleEvents.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"

void MultimissionHandler::GC_TEAM_PANNEL(const gc::GC_TEAM_PANNEL& message) {
    // The window is asked for before the teams are announced, so that it can be there to receive
    // them.
    Doors::open(PanelType::PANEL_GROUP_BATTLE, Opening::answered(Opening::Move::JumpOn));
    NResponder::dispatch(ApplicationCMD::GROUP_BATTLE_TEAMS, message);
}

void MultimissionHandler::GC_CREATE_TEAM_PANNEL(const gc::GC_CREATE_TEAM_PANNEL& message) {
    NResponder::dispatch(ApplicationCMD::GROUP_BATTLE_CREATE_PANE, message);
}

void MultimissionHandler::GC_NO_MISSION_PANNEL(const gc::GC_NO_MISSION_PANNEL& message) {
    NResponder::dispatch(ApplicationCMD::GROUP_BATTLE_END_PANE, message);
}

void MultimissionHandler::GC_IN_TEAM_PANNEL(const gc::GC_IN_TEAM_PANNEL& message) {
    NResponder::dispatch(ApplicationCMD::GROUP_BATTLE_TEAM_PANE, message);
}
