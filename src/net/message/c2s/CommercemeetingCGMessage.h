/*
 * Opens the trade congress, takes a seat action there, and calls the chamber's members to join,
 * the last without naming any member.
 */
#pragma once

#include "net/base/Sender.h"

/// The trade congress.
struct CommercemeetingCGMessage final : private Sending {
    static void CG_OPEN_COMMERCEMEETING() { send(MessageType::CG_OPEN_COMMERCEMEETING); }
    /// 1 joins, 0 summons.
    static void CG_JOIN_COMMERCEMEETING(s32 seatAction) { send(MessageType::CG_JOIN_COMMERCEMEETING, seatAction); }
    static void CG_COMMERCEMEETING_CALL_MEMBERS_JOIN() { send(MessageType::CG_COMMERCEMEETING_CALL_MEMBERS_JOIN); }
};
