/*
 * Lists the secretaries for a transfer, calculates its outcome and carries it out.
 */
#pragma once

#include "net/base/Sender.h"

/// Passing one secretary's trained attributes on to another.
struct HeritageCGMessage final : private Sending {
    static void CG_HERITAGE_BUTTON() { send(MessageType::CG_HERITAGE_BUTTON); }
    static void CG_HERITAGE_SECRETARY_LIST(Long secretaryId) {
        send(MessageType::CG_HERITAGE_SECRETARY_LIST, secretaryId);
    }
    // Takes the same arguments as the transfer below. The passing secretary comes first in both,
    // and swapping the two ids still compiles but reverses the direction.
    static void CG_HERITAGE_SECRETARY_CALCULATE(Long passingId, Long receivingId, s32 withDiamonds) {
        send(MessageType::CG_HERITAGE_SECRETARY_CALCULATE, passingId, receivingId, withDiamonds);
    }
    static void CG_HERITAGE_SECRETARY(Long passingId, Long receivingId, s32 withDiamonds) {
        send(MessageType::CG_HERITAGE_SECRETARY, passingId, receivingId, withDiamonds);
    }
};
