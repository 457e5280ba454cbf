#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/GemData.h"

namespace gc {

/// The gem whose attributes are being reset.
struct GC_WASH_DIAMOND_PANNEL_CONTENT {
    s32 iconId = 0, unusedValue1 = 0, rarity = 0;
    std::string name;
    std::vector<DiamondPropertyInfo> properties;
    s32 resetType = 0;  // 0 free, 1 with stones, 2 with diamonds
    s32 freeResets = 0;
    s32 cost = 0;  // in stones or diamonds
    s32 unusedValue2 = 0, goldCost = 0;
    void wire(Wire& io) {
        io(iconId, unusedValue1, rarity, name, properties, resetType, freeResets, cost, unusedValue2, goldCost);
    }
};

/// The gems inlaid on a secretary.
struct GC_DIAMOND_PACKAGE_PANNEL {
    s32 openPositions = 0;
    std::vector<DiamondInfo> gems;
    void wire(Wire& io) { io(openPositions, gems); }
};

struct GC_DIAMOND_SHOP {
    std::vector<DiamondShopItemInfo> offers;
    void wire(Wire& io) { io(offers); }
};

struct GC_STONE_UPDATE {
    s32 unusedValue = 0, stones = 0;
    void wire(Wire& io) { io(unusedValue, stones); }
};

}  // namespace gc

GC_DECODER(DiamondGCMessage, GC_WASH_DIAMOND_PANNEL_CONTENT, GC_DIAMOND_PACKAGE_PANNEL, GC_DIAMOND_SHOP,
           GC_STONE_UPDATE);
