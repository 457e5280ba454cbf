#pragma once

#include "net/base/Wire.h"
#include "net/message/data/CommonItem.h"

/// A piece of equipment about to get a gold star.
struct UpdateGoldStarItemInfoData {
    std::string uuid, name;
    s16 rarity = 0, level = 0, enhanceLevel = 0;
    s16 fullStar = 0;  // not 0: it has all its stars
    s32 updateStarCostMoneyType = 0, updateStarCostMoney = 0;
    std::string updateStarCostItemName;
    s16 canUpdateStar = 0;                                    // 1 enabled
    std::string unUpdateDesc;                                 // why not
    std::vector<AttrDescBaseData> baseAttrs, afterBaseAttrs;  // now and after the star, place for place
    void wire(Wire& io) {
        io(uuid, name, rarity, level, enhanceLevel, fullStar, updateStarCostMoneyType, updateStarCostMoney,
           updateStarCostItemName, canUpdateStar, unUpdateDesc, baseAttrs, afterBaseAttrs);
    }
};

/// A medal of the tower's exchange.
struct GoldStarShopInfoData {
    s32 templateId = 0;  // sent back to buy it
    std::string photoId, name;
    s32 moneyType = 0, needMoneyNum = 0;
    s32 canBuy = 0;
    std::string buyStarTips;            // why not
    std::string goldStarDesc;           // its effect
    std::string goldStarConditionDesc;  // the equipment that it can go on
    void wire(Wire& io) {
        io(templateId, photoId, name, moneyType, needMoneyNum, canBuy, buyStarTips, goldStarDesc,
           goldStarConditionDesc);
    }
};
