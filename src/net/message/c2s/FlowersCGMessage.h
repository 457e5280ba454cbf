/*
 * Opens the flower window for a receiver, sends the flowers, and asks for pages of the flower log.
 */
#pragma once

#include "net/base/Sender.h"

/// Sending flowers, and the flower log, whose pages count from 1.
struct FlowersCGMessage final : private Sending {
    static void CG_OPEN_FLOWERSPNAL(Long receiverId) { send(MessageType::CG_OPEN_FLOWERSPNAL, receiverId); }
    // Serves callers who hold the receiver's id as text; it has its own message type because the
    // field differs.
    static void CG_OPEN_FLOWERSPNAL_ROLEUUID_STR(const std::string& receiverId) {
        send(MessageType::CG_OPEN_FLOWERSPNAL_ROLEUUID_STR, receiverId);
    }
    static void CG_SEND_FLOWERS(Long receiverId, s32 flowersId) {
        send(MessageType::CG_SEND_FLOWERS, receiverId, flowersId);
    }
    static void CG_OPEN_FLOWERSLOGPANAL(s32 pageNumber) { send(MessageType::CG_OPEN_FLOWERSLOGPANAL, pageNumber); }
    static void CG_FLOWERS_LOGPAGES(s32 pageNumber) { send(MessageType::CG_FLOWERS_LOGPAGES, pageNumber); }
};
