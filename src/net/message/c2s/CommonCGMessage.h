#pragma once

#include "net/base/Sender.h"

/// The answers to the server's prompts, and the settings that it stores.
struct CommonCGMessage final : private Sending {
    struct ConsumeConfirm {
        s32 consumeType = 0;
        s32 isShow = 0;  // 1: ask before this kind of spending
        void wire(Wire& io) { io(consumeType, isShow); }
    };

    /// Asks for the spending-confirmation settings.
    static void CG_PAY_SHOW() { send(MessageType::CG_PAY_SHOW); }
    static void CG_SET_CONSUME_CONFIRM(const std::vector<ConsumeConfirm>& settings) {
        send(MessageType::CG_SET_CONSUME_CONFIRM, settings);
    }
    static void CG_PING() { send(MessageType::CG_PING); }
    /// The answer is "ok" or "cancel".
    static void CG_SELECT_OPTION(const std::string& tag, s32 dontRemindAgain, const std::string& answer) {
        send(MessageType::CG_SELECT_OPTION, tag, dontRemindAgain, answer);
    }
    /// The answer is "ok" or "cancel".
    static void CG_CLICK_NOTICE_TIPS_INFO(const std::string& tag, const std::string& answer) {
        send(MessageType::CG_CLICK_NOTICE_TIPS_INFO, tag, answer);
    }
    static void CG_SOUND_CONFIG(s32 muted) { send(MessageType::CG_SOUND_CONFIG, muted); }
    static void CG_BRANCH_QUALITY_CONFIG(s32 inQualityColour) {
        send(MessageType::CG_BRANCH_QUALITY_CONFIG, inQualityColour);
    }
};
