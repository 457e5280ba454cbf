#pragma once

#include "net/base/Wire.h"

// In these names a "diamond" is a gem; the currency shown as diamonds is "bond".

struct DiamondAttrInfo {
    s32 key = 0, value = 0;
    s32 color = 0;  // a quality
    void wire(Wire& io) { io(key, value, color); }
};

/// A gem inlaid on a secretary.
struct DiamondInfo {
    std::string name;
    s32 position = 0;  // 0 to 5
    s32 price = 0, rarityId = 0;
    std::string iconId;
    std::vector<DiamondAttrInfo> propertyList;
    void wire(Wire& io) { io(name, position, price, rarityId, iconId, propertyList); }
};

/// An attribute of the gem being reset.
struct DiamondPropertyInfo {
    std::string type;  // the attribute's key, in decimal
    s32 value = 0, minValue = 0, maxValue = 0;
    s32 hasFull = 0;  // 1 at the top of the range
    s32 colorId = 0;  // a quality
    s32 hasLocked = 0;
    s32 hasLockLighted = 0;  // 1 when the lock is offered at all
    void wire(Wire& io) { io(type, value, minValue, maxValue, hasFull, colorId, hasLocked, hasLockLighted); }
};

/// An offer of the gem exchange.
struct DiamondShopItemInfo {
    std::string name, iconId;
    s32 id = 0, canBuy = 0, moneyType = 0;
    s32 moneyNum = 0;  // stones
    s32 rarity = 0;
    void wire(Wire& io) { io(name, iconId, id, canBuy, moneyType, moneyNum, rarity); }
};
