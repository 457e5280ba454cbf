#pragma once

#include "net/message/s2c/FirstrechargeGCMessage.h"

/// The first top-up gift, its log and the glow of its HUD button.
struct FirstrechargeHandler {
    static void GC_FIRST_RECHARGE(const gc::GC_FIRST_RECHARGE& message);
    static void GC_FIRST_RECHARGE_LOG_LIST(const gc::GC_FIRST_RECHARGE_LOG_LIST& message);
    static void GC_FIRST_RECHARGE_STATUS(const gc::GC_FIRST_RECHARGE_STATUS& message);
};
