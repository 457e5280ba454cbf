#pragma once

#include "net/base/Sender.h"

/// The store and the business-soul exchange.
struct ShopCGMessage final : private Sending {
    /// Pages count from 1.
    static void CG_SHOP_ITEM_LIST(s32 shopKind, s32 pageNumber) {
        send(MessageType::CG_SHOP_ITEM_LIST, shopKind, pageNumber);
    }
    static void CG_SHOP_BUY(s32 goodsId, s32 count) { send(MessageType::CG_SHOP_BUY, goodsId, count); }
};
