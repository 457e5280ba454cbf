#pragma once

#include "net/message/s2c/ChipGCMessage.h"

/// Chips: the chips in a piece of equipment, the recommendations, the terms of a synthesis or a conversion, and the
/// recipe book. The chip screen's tabs follow the answers whether or not they are in view.
struct ChipHandler {
    static void GC_CHIP_EQUIP_BAG_ITEMS(const gc::GC_CHIP_EQUIP_BAG_ITEMS& message);
    static void GC_SECTERY_CHIP_TIPS(const gc::GC_SECTERY_CHIP_TIPS& message);
    static void GC_CHIP_ITEM_COMPOSIT_SELECT(const gc::GC_CHIP_ITEM_COMPOSIT_SELECT& message);
    static void GC_CHIP_ITEM_BOOK(const gc::GC_CHIP_ITEM_BOOK& message);
    static void GC_CHIP_ITEM_TRANSFORM_SELECT(const gc::GC_CHIP_ITEM_TRANSFORM_SELECT& message);
};
