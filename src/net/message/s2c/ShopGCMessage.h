#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/CommonItem.h"
#include "net/message/data/ShopData.h"

namespace gc {

/// A page of the store.
struct GC_SHOP_ITEM_LIST {
    s32 unusedValue = 0;
    s32 page = 0, pageCount = 0;  // pages count from 1
    std::vector<ShopInfoData> goods;
    std::vector<Ref<CommonItem>> items;  // place for place with `goods`, but counted apart
    void wire(Wire& io) { io(unusedValue, page, pageCount, goods, each(items, &CommonItem::wireTemplate)); }
};

/// A page of the business-soul exchange, laid out like the store's.
struct GC_SHOP_ITEM_LIST_HUNT {
    s32 unusedValue = 0, page = 0, pageCount = 0;
    std::vector<ShopInfoDataHunt> goods;
    std::vector<Ref<CommonItem>> items;
    void wire(Wire& io) { io(unusedValue, page, pageCount, goods, each(items, &CommonItem::wireTemplate)); }
};

}  // namespace gc

GC_DECODER(ShopGCMessage, GC_SHOP_ITEM_LIST, GC_SHOP_ITEM_LIST_HUNT);
