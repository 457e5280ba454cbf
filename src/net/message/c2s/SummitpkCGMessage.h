/*
 * Sends the requests for forming a team, handling applications, signing up, arranging secretaries
 * and viewing reports and ranks. Each call is complete in itself: no team, page or sign-up state
 * is kept here, so the caller picks the right message for its state. Ids of teams, members,
 * applicants, secretaries and reports all share the type Long, so the compiler cannot catch one
 * passed for another.
 */
#pragma once

#include "net/base/Sender.h"

/// The cross-server 3v3 battle. The client reads none of this family's replies.
struct SummitpkCGMessage final : private Sending {
    static void CG_SUMMIT_PK_PANAL() { send(MessageType::CG_SUMMIT_PK_PANAL); }
    static void CG_DETAIL_RULE() { send(MessageType::CG_DETAIL_RULE); }
    static void CG_CREATE_TEAM_PANAL() { send(MessageType::CG_CREATE_TEAM_PANAL); }
    static void CG_SUMMIT_CREATE_TEAM(const std::string& teamName) {
        send(MessageType::CG_SUMMIT_CREATE_TEAM, teamName);
    }
    static void CG_QUERY_TEAM(const std::string& searchText) { send(MessageType::CG_QUERY_TEAM, searchText); }
    /// Applies to a team. The page is -1 before any list; list kind 2 is a search result.
    static void CG_APPLAY(Long teamId, s32 page, s32 listKind) { send(MessageType::CG_APPLAY, teamId, page, listKind); }
    /// Withdraws the player's application.
    static void CG_APPLAY_REFUSE_ONESELF(Long teamId, s32 page, s32 listKind) {
        send(MessageType::CG_APPLAY_REFUSE_ONESELF, teamId, page, listKind);
    }
    static void CG_SUMMITPK_SEC_PANNEL() { send(MessageType::CG_SUMMITPK_SEC_PANNEL); }
    // The main secretary goes first and the minor one second; reversing them would compile and
    // send the pair the other way round.
    static void CG_SUMMITPK_CHANGE_SECTERY(Long mainSecretaryId, Long minorSecretaryId) {
        send(MessageType::CG_SUMMITPK_CHANGE_SECTERY, mainSecretaryId, minorSecretaryId);
    }
    static void CG_SUMMIT_CHANGE_TEAM_ARRAY_PANNEL() { send(MessageType::CG_SUMMIT_CHANGE_TEAM_ARRAY_PANNEL); }
    // Takes slots and not secretary ids, the source before the target: a move from 1 to 3 is
    // passed as 1, 3.
    static void CG_SUMMIT_CHANGE_SEC_IN_ARRAY(s32 fromSlot, s32 toSlot) {
        send(MessageType::CG_SUMMIT_CHANGE_SEC_IN_ARRAY, fromSlot, toSlot);
    }
    static void CG_DISSOLVE_TEAM() { send(MessageType::CG_DISSOLVE_TEAM); }
    static void CG_APPLAY_PANAL() { send(MessageType::CG_APPLAY_PANAL); }
    // Needs no id because it is not aimed at one applicant; CG_APPLAY_REFUSE is.
    static void CG_APPLAY_REFUSE_ALL() { send(MessageType::CG_APPLAY_REFUSE_ALL); }
    // Takes the applicant's id, whereas CG_APPLAY_REFUSE_ONESELF, on the applying side, takes the
    // team's id with its page and list kind.
    static void CG_APPLAY_REFUSE(Long applicantId) { send(MessageType::CG_APPLAY_REFUSE, applicantId); }
    /// Accepts an applicant.
    static void CG_APPLAY_APPLAY(Long applicantId) { send(MessageType::CG_APPLAY_APPLAY, applicantId); }
    static void CG_EXIT_TEAM() { send(MessageType::CG_EXIT_TEAM); }
    /// Kicks a member.
    static void CG_OUTSTER(Long memberId) { send(MessageType::CG_OUTSTER, memberId); }
    static void CG_TEAM_LOOK(Long teamId) { send(MessageType::CG_TEAM_LOOK, teamId); }
    /// Signs the team up.
    static void CG_APPLAY_GAME() { send(MessageType::CG_APPLAY_GAME); }
    /// The same button once the team is signed up.
    static void CG_APPLAY_GAME_TEAM() { send(MessageType::CG_APPLAY_GAME_TEAM); }
    static void CG_OTHER_TEAM() { send(MessageType::CG_OTHER_TEAM); }
    static void CG_MY_TEAM() { send(MessageType::CG_MY_TEAM); }
    static void CG_MY_TEAM_BATTLE_REPORT() { send(MessageType::CG_MY_TEAM_BATTLE_REPORT); }
    // The report id alone is not enough: `backFace` and `serverType` travel with it in that order,
    // both as s32.
    static void CG_LOOK_BATTLE_REPORT(Long reportId, s32 backFace, s32 serverType) {
        send(MessageType::CG_LOOK_BATTLE_REPORT, reportId, backFace, serverType);
    }
    static void CG_LOOK_TEAM_NEXT() { send(MessageType::CG_LOOK_TEAM_NEXT); }
    static void CG_LOOK_INTEGRAL_RANK() { send(MessageType::CG_LOOK_INTEGRAL_RANK); }
    /// Pages count from 1.
    static void CG_SUMMIT_PAGE(s32 pageNumber) { send(MessageType::CG_SUMMIT_PAGE, pageNumber); }
    static void CG_SUMMIT_RANK_PRIZE() { send(MessageType::CG_SUMMIT_RANK_PRIZE); }
};
