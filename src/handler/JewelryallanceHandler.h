/*
 * Declares the stateless handlers of the jewel union: its screen, its battle and the stones that
 * can be picked up.
 */
#pragma once

#include "net/message/s2c/JewelryallanceGCMessage.h"

struct JewelryallanceHandler {
    static void GC_OPEN_JEWELRYALLIANCE(const gc::GC_OPEN_JEWELRYALLIANCE& message);
    static void GC_JEWELRYALLIANCE_BATTLE(const gc::GC_JEWELRYALLIANCE_BATTLE& message);
    static void GC_JEWELRYALLIANCE_ACTIVITY_PICKUPSTONE_PANAL(
        const gc::GC_JEWELRYALLIANCE_ACTIVITY_PICKUPSTONE_PANAL& message);
};
