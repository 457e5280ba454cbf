/*
 * Declares static entry points that take a decoded message by const reference and hold no state,
 * so none of them relies on an object being built first. Those with an empty body accept their
 * message and change nothing.
 */
#pragma once

#include "net/message/s2c/CommonGCMessage.h"

/// System messages, the server's questions, and settings that belong to no one feature.
struct CommonHandler {
    static void GC_SYSTEM_MESSAGE(const gc::GC_SYSTEM_MESSAGE& message);
    static void GC_SYSTEM_NOTICE(const gc::GC_SYSTEM_NOTICE& message);
    static void GC_PAY_SHOW(const gc::GC_PAY_SHOW& message);
    // Brings up the cost prompt and ends the loading masks, even when no prompt comes.
    static void GC_SHOW_OPTION_DLG(const gc::GC_SHOW_OPTION_DLG& message);
    static void GC_NOTICE_TIPS_INFO_LIST(const gc::GC_NOTICE_TIPS_INFO_LIST& message);
    static void GC_NOTICE_TIPS_INFO_ADD(const gc::GC_NOTICE_TIPS_INFO_ADD& message);
    static void GC_CONSTANTS_LIST(const gc::GC_CONSTANTS_LIST& message);
    static void GC_SOUND_CONFIG(const gc::GC_SOUND_CONFIG& message);
    // The handshake that leads to a login, unlike GC_HANDSHAKE below.
    static void GC_HANDSHAKE2(const gc::GC_HANDSHAKE2& message);
    static void GC_BRANCH_QUALITY_CONFIG(const gc::GC_BRANCH_QUALITY_CONFIG& message);

    // The client does not act on these.
    static void GC_COST_BOND(const gc::GC_COST_BOND&) {}
    static void GC_COST_GOLD(const gc::GC_COST_GOLD&) {}
    static void GC_COST_HONOR(const gc::GC_COST_HONOR&) {}
    static void GC_COST_EXP(const gc::GC_COST_EXP&) {}
    static void GC_PING(const gc::GC_PING&) {}
    static void GC_HANDSHAKE(const gc::GC_HANDSHAKE&) {}
};
