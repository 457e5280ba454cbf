#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/CommonItem.h"
#include "net/message/data/MysteryShopData.h"

namespace gc {

struct GC_MYSTERY_SHOP_PANNEL {
    std::vector<std::string> log;
    std::string refreshPrice, refreshMoneyType;  // numbers, written as text
    s32 canRefresh = 0;                          // 1 yes, else the VIP hint is shown
    s32 secondsToRefresh = 0, refreshPeriodHours = 0;
    std::vector<MysteryShopItemInfoData> goods;
    std::vector<Ref<CommonItem>> items;  // place for place with `goods`, but counted apart
    void wire(Wire& io) {
        io(log, refreshPrice, refreshMoneyType, canRefresh, secondsToRefresh, refreshPeriodHours, goods,
           each(items, &CommonItem::wireBag));
    }
};

}  // namespace gc

GC_DECODER(MysteryshopGCMessage, GC_MYSTERY_SHOP_PANNEL);
