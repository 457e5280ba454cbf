/*
 * Asks about the first top-up gift and claims it, both without arguments.
 */
#pragma once

#include "net/base/Sender.h"

/// The first top-up gift.
struct FirstrechargeCGMessage final : private Sending {
    static void CG_FIRST_RECHARGE() { send(MessageType::CG_FIRST_RECHARGE); }
    static void CG_GET_PRIZE() { send(MessageType::CG_GET_PRIZE); }
};
