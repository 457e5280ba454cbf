/*
 * Declares the handler that shows the mystery shop's offer.
 */
#pragma once

#include "net/message/s2c/MysteryshopGCMessage.h"

/// The mystery shop.
struct MysteryshopHandler {
    static void GC_MYSTERY_SHOP_PANNEL(const gc::GC_MYSTERY_SHOP_PANNEL& message);
};
