#pragma once

#include "net/base/Sender.h"

/// The store and the business-soul exchange.
namespace ShopCGMessage {

/// Pages count from 1.
inline void CG_SHOP_ITEM_LIST(s32 shopKind, s32 pageNumber) {
    send(MessageType::CG_SHOP_ITEM_LIST, shopKind, pageNumber);
}
inline void CG_SHOP_BUY(s32 goodsId, s32 count) { send(MessageType::CG_SHOP_BUY, goodsId, count); }

}  // namespace ShopCGMessage
