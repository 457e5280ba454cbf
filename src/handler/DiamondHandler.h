#pragma once

#include "net/message/s2c/DiamondGCMessage.h"

/// Gems. What is meant for a screen that is not the current one is dropped.
struct DiamondHandler {
    static void GC_WASH_DIAMOND_PANNEL_CONTENT(const gc::GC_WASH_DIAMOND_PANNEL_CONTENT& message);
    static void GC_DIAMOND_PACKAGE_PANNEL(const gc::GC_DIAMOND_PACKAGE_PANNEL& message);
    static void GC_DIAMOND_SHOP(const gc::GC_DIAMOND_SHOP& message);
    static void GC_STONE_UPDATE(const gc::GC_STONE_UPDATE& message);
};
