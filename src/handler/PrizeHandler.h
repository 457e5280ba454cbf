#pragma once

#include "net/message/s2c/PrizeGCMessage.h"

/// The packs of the mall, the login packs and the HUD's count of packs.
struct PrizeHandler {
    static void GC_PRIZE_LIST(const gc::GC_PRIZE_LIST& message);
    static void GC_PRIZE_SUCCESS(const gc::GC_PRIZE_SUCCESS& message);
    static void GC_PRIZE_EXIST(const gc::GC_PRIZE_EXIST& message);
    static void GC_CONLOGIN_PRIZE_EXIST(const gc::GC_CONLOGIN_PRIZE_EXIST& message);
    static void GC_CONLOGIN_PRIZE_LIST(const gc::GC_CONLOGIN_PRIZE_LIST& message);
    static void GC_GET_CONLOGIN_PRIZE(const gc::GC_GET_CONLOGIN_PRIZE& message);
    static void GC_CAN_GET_PRIZE_NUM(const gc::GC_CAN_GET_PRIZE_NUM& message);
};
