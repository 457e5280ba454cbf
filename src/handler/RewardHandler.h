#pragma once

#include "net/message/s2c/RewardGCMessage.h"

/// The monthly recharge rebate, its safe, the glow of its HUD button and the hint of rewards about to be kept.
struct RewardHandler {
    static void GC_DAY_CHONG_REWARD(const gc::GC_DAY_CHONG_REWARD& message);
    static void GC_DAY_CHONG_REWARD_CASE(const gc::GC_DAY_CHONG_REWARD_CASE& message);
    static void GC_REWARD_HAS_REWARD(const gc::GC_REWARD_HAS_REWARD& message);
    static void GC_REWARD_OVERTIME_HINT(const gc::GC_REWARD_OVERTIME_HINT& message);
};
