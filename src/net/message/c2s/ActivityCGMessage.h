#pragma once

#include "net/base/Sender.h"

/// The event list and the discount festival.
struct ActivityCGMessage final : private Sending {
    static void CG_ACTIVITY_LIST() { send(MessageType::CG_ACTIVITY_LIST); }
    static void CG_CLICK_ACITVITY(s32 activityId) { send(MessageType::CG_CLICK_ACITVITY, activityId); }
    static void CG_DISCOUNTRATE_LIST() { send(MessageType::CG_DISCOUNTRATE_LIST); }
};
