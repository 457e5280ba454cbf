#pragma once

#include "net/message/s2c/ChatGCMessage.h"

/// Chat lines.
struct ChatHandler {
    static void GC_CHAT_MSG_TWO(const gc::GC_CHAT_MSG_TWO& message);

    // The client does not act on these.
    static void GC_CHAT_MSG(const gc::GC_CHAT_MSG&) {}
};
