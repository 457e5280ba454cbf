/*
 * Sends the player's requests for the CEO contest: opening and joining it, reading battle reports,
 * betting, and asking for the rules and rewards. The functions are static and keep no state; they
 * hand a message type and their arguments to `send` in parameter order. The base is private, so
 * callers can use these named requests but not the base itself.
 */
#pragma once

#include "net/base/Sender.h"

/// The CEO contest. War type 1 is the heaven bracket, 2 the earth bracket. A stage is named by the players left in it,
/// and its nodes count from 0, the left half first.
struct CeowarCGMessage final : private Sending {
    static void CG_CLICK_CEOWAR_BTN() { send(MessageType::CG_CLICK_CEOWAR_BTN); }
    static void CG_JOIN_CEOWAR() { send(MessageType::CG_JOIN_CEOWAR); }
    static void CG_CEOWAR_MY_REPORT_STAGE2() { send(MessageType::CG_CEOWAR_MY_REPORT_STAGE2); }
    static void CG_OPEN_CEOWAR_PANEL(s32 warType) { send(MessageType::CG_OPEN_CEOWAR_PANEL, warType); }
    static void CG_CEOWAR_USER_TIPS(Long playerId) { send(MessageType::CG_CEOWAR_USER_TIPS, playerId); }
    // The three values together name one node: 1, 8, 0 is the first left-half node of the heaven
    // bracket with eight players left.
    static void CG_CEOWAR_GET_REPORT_LIST(s32 warType, s32 stage, s32 nodeIndex) {
        send(MessageType::CG_CEOWAR_GET_REPORT_LIST, warType, stage, nodeIndex);
    }
    // The zero is not filled in here, so the caller has to pass it.
    static void CG_CEOWAR_READ_REPORT(Long reportId, s32 alwaysZero) {
        send(MessageType::CG_CEOWAR_READ_REPORT, reportId, alwaysZero);
    }
    static void CG_CEOWAR_GET_BET_PANEL(s32 warType, s32 stage, s32 nodeIndex) {
        send(MessageType::CG_CEOWAR_GET_BET_PANEL, warType, stage, nodeIndex);
    }
    static void CG_CEOWAR_BET(Long playerId, s32 amountIndex) {
        send(MessageType::CG_CEOWAR_BET, playerId, amountIndex);
    }
    static void CG_CEOWAR_MY_BET() { send(MessageType::CG_CEOWAR_MY_BET); }
    static void CG_CEOWAR_PRICE_RANK() { send(MessageType::CG_CEOWAR_PRICE_RANK); }
    static void CG_CEOWAR_RULE_DETAIL() { send(MessageType::CG_CEOWAR_RULE_DETAIL); }
    static void CG_CEOWAR_RANK_REWARD() { send(MessageType::CG_CEOWAR_RANK_REWARD); }
    static void CG_CEOWAR_WORLD_RANK_REWARD() { send(MessageType::CG_CEOWAR_WORLD_RANK_REWARD); }
};
