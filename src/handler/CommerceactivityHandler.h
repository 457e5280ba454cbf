#pragma once

#include "net/message/s2c/CommerceactivityGCMessage.h"

/// The chamber's event list, which leads to the quest, the fortune cat, the congress and the dice.
struct CommerceactivityHandler {
    static void GC_COMMERCE_ACTIVITY_LIST(const gc::GC_COMMERCE_ACTIVITY_LIST& message);
};
