#pragma once

#include "net/message/s2c/HuntGCMessage.h"

/// Business souls: the hunt, the line of a found soul and the souls recommended for a secretary. The hunt goes into
/// `ShangHunModelLocator`, which the hunting screen follows while it is shown; the purple merge's tick goes there too,
/// for the screen whenever it is made.
struct HuntHandler {
    static void GC_HUNT_UPDATE(const gc::GC_HUNT_UPDATE& message);
    static void GC_CLICK_HUNTER(const gc::GC_CLICK_HUNTER& message);
    static void GC_SELL_HUNT_ITEM(const gc::GC_SELL_HUNT_ITEM& message);
    static void GC_PICKUP_HUNT_ITEM(const gc::GC_PICKUP_HUNT_ITEM& message);
    static void GC_PET_ML_INFO(const gc::GC_PET_ML_INFO& message);
    static void GC_HUNT_ITEM_ADD(const gc::GC_HUNT_ITEM_ADD& message);
    static void GC_HUNTER_UPDATE(const gc::GC_HUNTER_UPDATE& message);
    static void GC_ONE_KEY_HUNT_ISOPEN(const gc::GC_ONE_KEY_HUNT_ISOPEN& message);
    static void GC_SECTERY_HUNT_TIPS(const gc::GC_SECTERY_HUNT_TIPS& message);
    static void GC_ONE_KEY_LICKUP_PURPLE(const gc::GC_ONE_KEY_LICKUP_PURPLE& message);
};
