/*
 * Sends the requests of the local team battle, from creating or joining a team through matching to
 * the prize. The methods hold no team or match state and do not check the order of calls. Several
 * names come close to those of the cross-server battle, but each uses its own message type, so the
 * two sets are not interchangeable.
 */
#pragma once

#include "net/base/Sender.h"

/// The local 3v3 team battle.
struct TvtwarCGMessage final : private Sending {
    static void CG_CREATE_TEAM() { send(MessageType::CG_CREATE_TEAM); }
    static void CG_JOIN_TEAM(Long teamId) { send(MessageType::CG_JOIN_TEAM, teamId); }
    static void CG_QUICK_JOIN_TEAM() { send(MessageType::CG_QUICK_JOIN_TEAM); }
    static void CG_OTHER_TEAM_LIST() { send(MessageType::CG_OTHER_TEAM_LIST); }
    static void CG_MY_TEAM_PANNEL() { send(MessageType::CG_MY_TEAM_PANNEL); }
    static void CG_KICK_TEAMMATE(Long memberId) { send(MessageType::CG_KICK_TEAMMATE, memberId); }
    // Main secretary first, minor second, as in CG_SUMMITPK_CHANGE_SECTERY.
    static void CG_CHANGE_SEC(Long mainSecretaryId, Long minorSecretaryId) {
        send(MessageType::CG_CHANGE_SEC, mainSecretaryId, minorSecretaryId);
    }
    static void CG_CANCEL_TEAM() { send(MessageType::CG_CANCEL_TEAM); }
    static void CG_MATCH() { send(MessageType::CG_MATCH); }
    static void CG_CHANGE_TEAM_ARRAY_PANNEL() { send(MessageType::CG_CHANGE_TEAM_ARRAY_PANNEL); }
    // Both numbers are slots, source before target; secretary ids belong in CG_CHANGE_SEC.
    static void CG_CHANGE_SEC_IN_ARRAY(s32 fromSlot, s32 toSlot) {
        send(MessageType::CG_CHANGE_SEC_IN_ARRAY, fromSlot, toSlot);
    }
    static void CG_TVT_SCORE_RANK() { send(MessageType::CG_TVT_SCORE_RANK); }
    static void CG_TVT_CANCEL_MATCH_DIALOG() { send(MessageType::CG_TVT_CANCEL_MATCH_DIALOG); }
    static void CG_LEAVE_ACTIVITY() { send(MessageType::CG_LEAVE_ACTIVITY); }
    static void CG_GET_TVT_PRIZE() { send(MessageType::CG_GET_TVT_PRIZE); }
    static void CG_SEC_PANNEL() { send(MessageType::CG_SEC_PANNEL); }
    static void CG_TVT_LEAVE_TEAM() { send(MessageType::CG_TVT_LEAVE_TEAM); }
    // The tick travels as an s32, so a bool passed here becomes 1 or 0.
    static void CG_TVT_AUTO_MATCH(s32 ticked) { send(MessageType::CG_TVT_AUTO_MATCH, ticked); }
};
