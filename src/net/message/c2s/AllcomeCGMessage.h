#pragma once

#include "net/base/Sender.h"

/// The server-wide donation event.
struct AllcomeCGMessage final : private Sending {
    static void CG_DO_THING(s32 eventId) { send(MessageType::CG_DO_THING, eventId); }
    static void CG_GET_ALL_COME_PRIZE() { send(MessageType::CG_GET_ALL_COME_PRIZE); }
};
