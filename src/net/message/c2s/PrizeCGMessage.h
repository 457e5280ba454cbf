/*
 * Sends the requests for redeem codes, gift packs and login packs, each list request standing
 * beside the one that claims from it.
 */
#pragma once

#include "net/base/Sender.h"

/// Gift packs, redeem codes and login packs.
struct PrizeCGMessage final : private Sending {
    static void CG_PRIZE_ACTIVATIONCODE(const std::string& redeemCode) {
        send(MessageType::CG_PRIZE_ACTIVATIONCODE, redeemCode);
    }
    static void CG_PRIZE_LIST() { send(MessageType::CG_PRIZE_LIST); }
    // Three s32 values together name the pack; the type goes before the prize id, and a swap would
    // still compile.
    static void CG_PRIZE_GET(s32 uniqueId, s32 prizeType, s32 prizeId) {
        send(MessageType::CG_PRIZE_GET, uniqueId, prizeType, prizeId);
    }
    static void CG_CONLOGIN_PRIZE_LIST() { send(MessageType::CG_CONLOGIN_PRIZE_LIST); }
    static void CG_GET_CONLOGIN_PRIZE(s32 day) { send(MessageType::CG_GET_CONLOGIN_PRIZE, day); }
};
