#pragma once

#include <limits>

#include "net/base/Wire.h"

/// An offer of the store; the item at the same place of the message's item list describes it.
struct ShopInfoData {
    s32 id = 0;  // sent back to buy it
    s32 shopType = 0, orderId = 0, levelLimit = 0, vipLimit = 0;
    s32 moneyType = 0, cost = 0;  // what is paid
    f32 discount = std::numeric_limits<f32>::quiet_NaN();
    s32 price = 0;  // the list price
    void wire(Wire& io) { io(id, shopType, orderId, levelLimit, vipLimit, moneyType, cost, discount, price); }
};

/// An offer of the business-soul exchange; it can be taken when all three flags are 1.
struct ShopInfoDataHunt : ShopInfoData {
    s32 isLevelEnough = 0, isVipEnough = 0, isCurrencyEnough = 0;
    void wire(Wire& io) {
        ShopInfoData::wire(io);
        io(isLevelEnough, isVipEnough, isCurrencyEnough);
    }
};
