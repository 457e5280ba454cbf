#pragma once

#include "net/base/Decoder.h"

namespace gc {

struct GC_CHAT_MSG {
    s32 channel = 0;  // a `ChatScrope`
    Long senderId;
    std::string senderName, text;
    Long targetId;  // of a whisper
    std::string targetName;
    void wire(Wire& io) { io(channel, senderId, senderName, text, targetId, targetName); }
};

/// The only chat message that is shown.
struct GC_CHAT_MSG_TWO : GC_CHAT_MSG {
    std::string tag;  // goes, unread, into the link on the sender's name
    void wire(Wire& io) {
        GC_CHAT_MSG::wire(io);
        io(tag);
    }
};

}  // namespace gc

GC_DECODER(ChatGCMessage, GC_CHAT_MSG, GC_CHAT_MSG_TWO);
