#pragma once

#include "net/message/s2c/CommercemeetingGCMessage.h"

/// The trade congress: eight seats, and the reputation when it ends.
struct CommercemeetingHandler {
    static void GC_COMMERCEMEETING_LIST(const gc::GC_COMMERCEMEETING_LIST& message);
    static void GC_FINISH_COMMERCEMEETING(const gc::GC_FINISH_COMMERCEMEETING& message);
};
