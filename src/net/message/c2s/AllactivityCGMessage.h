#pragma once

#include "net/base/Sender.h"

/// The recharge events.
struct AllactivityCGMessage final : private Sending {
    static void CG_ALL_ACTIVITY_LIST() { send(MessageType::CG_ALL_ACTIVITY_LIST); }
    static void CG_ALL_ACTIVITY(s32 activityId) { send(MessageType::CG_ALL_ACTIVITY, activityId); }
    static void CG_ACTIVITY_CHARGE_PRIZE(s32 prizeId, s32 activityId) {
        send(MessageType::CG_ACTIVITY_CHARGE_PRIZE, prizeId, activityId);
    }
    static void CG_ACTIVITY_CONSUME_PRIZE(s32 prizeId, s32 activityId) {
        send(MessageType::CG_ACTIVITY_CONSUME_PRIZE, prizeId, activityId);
    }
    static void CG_ACTIVITY_SCORE_PRIZE(s32 prizeId, s32 activityId) {
        send(MessageType::CG_ACTIVITY_SCORE_PRIZE, prizeId, activityId);
    }
    static void CG_ACTIVITY_SCORE_LOTTERY_PRIZE(s32 activityId) {
        send(MessageType::CG_ACTIVITY_SCORE_LOTTERY_PRIZE, activityId);
    }
    static void CG_ACTIVITY_ALL_PRIZE() { send(MessageType::CG_ACTIVITY_ALL_PRIZE); }
};
