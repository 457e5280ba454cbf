/*
 * Declares one static entry point for each server message about these events, so no instance and
 * no state is needed. Pages and their updates have separate handlers and separate commands, and an
 * update never opens the window by itself.
 */
#pragma once

#include "net/message/s2c/AllactivityGCMessage.h"

/// The Super Event window, its four kinds of event and the HUD's reward button.
struct AllactivityHandler {
    // The one handler here that reaches the window directly instead of through the bus.
    static void GC_ALL_ACTIVITY_LIST(const gc::GC_ALL_ACTIVITY_LIST& message);
    static void GC_ALL_ACTIVITY_PRIZE_NUM_UPDATE(const gc::GC_ALL_ACTIVITY_PRIZE_NUM_UPDATE& message);
    static void GC_ACTIVITY_CHARGE_PRIZE(const gc::GC_ACTIVITY_CHARGE_PRIZE& message);
    static void GC_ACTIVITY_CONSUME_PRIZE(const gc::GC_ACTIVITY_CONSUME_PRIZE& message);
    static void GC_ACTIVITY_CHARGE_PRIZE_UPDATE(const gc::GC_ACTIVITY_CHARGE_PRIZE_UPDATE& message);
    static void GC_ACTIVITY_CONSUME_PRIZE_UPDATE(const gc::GC_ACTIVITY_CONSUME_PRIZE_UPDATE& message);
    static void GC_ACTIVITY_SCORE_PRIZE(const gc::GC_ACTIVITY_SCORE_PRIZE& message);
    static void GC_ACTIVITY_SCORE_PRIZE_UPDATE(const gc::GC_ACTIVITY_SCORE_PRIZE_UPDATE& message);
    static void GC_ACTIVITY_SCORE_LOTTERY_PRIZE(const gc::GC_ACTIVITY_SCORE_LOTTERY_PRIZE& message);
    static void GC_ACTIVITY_SCORE_LOTTERY_PRIZE_UPDATE(const gc::GC_ACTIVITY_SCORE_LOTTERY_PRIZE_UPDATE& message);
    static void GC_ACTIVITY_ALL_PRIZE(const gc::GC_ACTIVITY_ALL_PRIZE& message);
    // Takes the message as a bare order to close; nothing in it is looked at.
    static void GC_ACTIVITY_ALL_CHANGE(const gc::GC_ACTIVITY_ALL_CHANGE& message);
    static void GC_FUNC_SHOW_NUM_EFFECT(const gc::GC_FUNC_SHOW_NUM_EFFECT& message);
};
