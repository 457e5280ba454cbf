/*
 * Asks for the list of chamber events, and reports a click on one of them by its id.
 */
#pragma once

#include "net/base/Sender.h"

/// The chamber's event list.
struct CommerceactivityCGMessage final : private Sending {
    static void CG_COMMERCE_ACTIVITY_LIST() { send(MessageType::CG_COMMERCE_ACTIVITY_LIST); }
    static void CG_CLICK_COMMERCE_ACITVITY(s32 activityId) {
        send(MessageType::CG_CLICK_COMMERCE_ACITVITY, activityId);
    }
};
