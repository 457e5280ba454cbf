#pragma once

#include "net/base/Wire.h"
#include "net/message/data/CommonItem.h"

/// A piece of equipment about to be enhanced.
struct EnhanceItem {
    std::string uuid, name;
    s16 rarity = 0, level = 0, enhanceLevel = 0, afterEnhanceLevel = 0;
    s32 levelUpCost = 0, failedBackMoney = 0;  // gold
    s8 canLevelUp = 0;
    std::string levelUpDesc, levelDownDesc;
    s8 canLevelDown = 0;
    std::vector<AttrDescBaseData> baseAttrs, afterBaseAttrs;
    void wire(Wire& io) {
        io(uuid, name, rarity, level, enhanceLevel, afterEnhanceLevel, levelUpCost, failedBackMoney, canLevelUp,
           levelUpDesc, levelDownDesc, canLevelDown, baseAttrs, afterBaseAttrs);
    }
};

/// An item of a recipe: the first of a list is the product, the others are its materials.
struct SynthesisInfo {
    std::string uuid, name, desc, expireDesc;
    s16 descFormat = 0;
    std::string icon;
    s32 templateId = 0;
    s16 templateBagId = 0, level = 0, itemCatalogue = 0, itemType = 0, enhanceLevel = 0, rarity = 0;
    s32 price = 0;
    s16 currency = 0;
    s16 curItemNum = 0, needItemNum = 0;  // held and needed
    s16 mission = 0;                      // the stage where it drops
    std::string missionName;
    std::vector<AttrDescBaseData> baseAttrs;
    std::vector<AttrDescAddonData> addonAttrs;
    std::vector<AttrDescBaseData> afterBaseAttrs;
    void wire(Wire& io) {
        io(uuid, name, desc, expireDesc, descFormat, icon, templateId, templateBagId, level, itemCatalogue, itemType,
           enhanceLevel, rarity, price, currency, curItemNum, needItemNum, mission, missionName, baseAttrs, addonAttrs,
           afterBaseAttrs);
    }
};

/// A chip slot of a piece of equipment.
struct EquipBagInfo {
    s32 openOrNot = 0;  // 1 open
    void wire(Wire& io) { io(openOrNot); }
};
