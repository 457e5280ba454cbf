#pragma once

#include "net/base/Sender.h"

/// The answers to the server's prompts, and the settings that it stores.
namespace CommonCGMessage {

struct ConsumeConfirm {
    s32 consumeType = 0;
    s32 isShow = 0;  // 1: ask before this kind of spending
    void wire(Wire& io) { io(consumeType, isShow); }
};

/// Asks for the spending-confirmation settings.
inline void CG_PAY_SHOW() { send(MessageType::CG_PAY_SHOW); }
inline void CG_SET_CONSUME_CONFIRM(const std::vector<ConsumeConfirm>& settings) {
    send(MessageType::CG_SET_CONSUME_CONFIRM, settings);
}
inline void CG_PING() { send(MessageType::CG_PING); }
/// The answer is "ok" or "cancel".
inline void CG_SELECT_OPTION(const std::string& tag, s32 dontRemindAgain, const std::string& answer) {
    send(MessageType::CG_SELECT_OPTION, tag, dontRemindAgain, answer);
}
/// The answer is "ok" or "cancel".
inline void CG_CLICK_NOTICE_TIPS_INFO(const std::string& tag, const std::string& answer) {
    send(MessageType::CG_CLICK_NOTICE_TIPS_INFO, tag, answer);
}
inline void CG_SOUND_CONFIG(s32 muted) { send(MessageType::CG_SOUND_CONFIG, muted); }
inline void CG_BRANCH_QUALITY_CONFIG(s32 inQualityColour) {
    send(MessageType::CG_BRANCH_QUALITY_CONFIG, inQualityColour);
}

}  // namespace CommonCGMessage
