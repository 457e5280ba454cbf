/*
 * Turns each group-battle action into one request. Every static method hands its message type,
 * then its arguments in parameter order, to the `send` inherited from `Sending`. No team or
 * mission is remembered here, so ids must come from the caller. Private inheritance keeps the raw
 * `send` out of callers' reach.
 */
#pragma once

#include "net/base/Sender.h"

/// Group battles.
struct MultimissionCGMessage final : private Sending {
    /// 0 lists the teams of all missions.
    static void CG_MULTI_MISSION_PANNEL(s32 missionId) { send(MessageType::CG_MULTI_MISSION_PANNEL, missionId); }
    static void CG_CREATE_TEAM_PANNEL(s32 missionId) { send(MessageType::CG_CREATE_TEAM_PANNEL, missionId); }
    static void CG_MOVE_TEAMATE() { send(MessageType::CG_MOVE_TEAMATE); }
    static void CG_KICK_TEAMATE(Long memberId) { send(MessageType::CG_KICK_TEAMATE, memberId); }
    static void CG_JOIN_IN_TEAM(Long teamId) { send(MessageType::CG_JOIN_IN_TEAM, teamId); }
    static void CG_QUICK_JOIN_IN() { send(MessageType::CG_QUICK_JOIN_IN); }
    /// 0 for the leave button.
    static void CG_LEAVE_TEAM(s32 byClosingFace) { send(MessageType::CG_LEAVE_TEAM, byClosingFace); }
    static void CG_RANDOM_INVITE() { send(MessageType::CG_RANDOM_INVITE); }
    static void CG_CHECK_AUTO_START(s32 ticked) { send(MessageType::CG_CHECK_AUTO_START, ticked); }
    static void CG_START_MISSION() { send(MessageType::CG_START_MISSION); }
};
