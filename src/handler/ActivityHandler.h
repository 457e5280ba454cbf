#pragma once

#include "net/message/s2c/ActivityGCMessage.h"

/// The server's event list, whose changes each feature follows on the bus, and the discount festival.
struct ActivityHandler {
    static void GC_ACTIVITY_LIST(const gc::GC_ACTIVITY_LIST& message);
    static void GC_ACTIVITY_UPDATE(const gc::GC_ACTIVITY_UPDATE& message);
    static void GC_DISCOUNTRATE_LIST(const gc::GC_DISCOUNTRATE_LIST& message);
};
