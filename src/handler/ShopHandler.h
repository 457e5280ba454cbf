#pragma once

#include "net/message/s2c/ShopGCMessage.h"

/// The store and the business-soul exchange.
struct ShopHandler {
    static void GC_SHOP_ITEM_LIST(const gc::GC_SHOP_ITEM_LIST& message);
    static void GC_SHOP_ITEM_LIST_HUNT(const gc::GC_SHOP_ITEM_LIST_HUNT& message);
};
