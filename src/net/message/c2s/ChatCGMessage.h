#pragma once

#include "net/base/Sender.h"

/// Channel chat and whispers.
struct ChatCGMessage final : private Sending {
    /// `targetName` is empty except in a whisper. Both ids, the unused text and the flag are always zero or empty.
    static void CG_CHAT_MSG(s32 channel, const std::string& targetName, Long worldId, const std::string& unusedText,
                            Long unusedId, const std::string& text, s8 flag) {
        send(MessageType::CG_CHAT_MSG, channel, targetName, worldId, unusedText, unusedId, text, flag);
    }
};
