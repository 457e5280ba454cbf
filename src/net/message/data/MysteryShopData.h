#pragma once

#include "net/base/Wire.h"

/// An offer of the mystery shop; the item at the same place of the message's item list describes it.
struct MysteryShopItemInfoData {
    std::string iconId;
    s32 mysteryItemType = 0;  // sent back to buy it
    s32 itemTemplateId = 0;
    std::string name;
    s32 num = 0, hasBuy = 0, moneyType = 0, totalPrice = 0;
    void wire(Wire& io) { io(iconId, mysteryItemType, itemTemplateId, name, num, hasBuy, moneyType, totalPrice); }
};
