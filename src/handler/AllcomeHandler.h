#pragma once

#include "net/message/s2c/AllcomeGCMessage.h"

/// The server-wide donation event and its reward.
struct AllcomeHandler {
    static void GC_ALL_COME_PANNEL(const gc::GC_ALL_COME_PANNEL& message);
    static void GC_ALL_COME_PRIZE(const gc::GC_ALL_COME_PRIZE& message);
};
