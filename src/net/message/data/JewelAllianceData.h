#pragma once

#include "net/base/Wire.h"

/// A floor of the jewel alliance.
struct JewelryAllanceCrossingInfoData {
    s32 crossingId = 0;
    std::string crossingName;
    s32 roleSataeOrNot = 0;  // 1 where the player stands
    s32 crossingPassOrNot = 0;
    std::string battleNowCrossing;  // the floor to pass first
    s32 iconId = 0;
    std::string propos;
    void wire(Wire& io) {
        io(crossingId, crossingName, roleSataeOrNot, crossingPassOrNot, battleNowCrossing, iconId, propos);
    }
};

/// A stage of the current floor.
struct JewelryAllanceMapInfoData {
    s32 smallCrossingId = 0, passOrNot = 0;
    std::string propos;
    void wire(Wire& io) { io(smallCrossingId, passOrNot, propos); }
};

/// A gem that the floor can give.
struct JewelryAllancePrizeInfoData {
    s32 stonePrizeTempleteId = 0, stoneEnhanceLevel = 0;
    std::string stoneName;
    s32 stoneENatureColor = 0;  // quality, from 1
    s32 jewelryAlliancePrizeValue = 0;
    void wire(Wire& io) {
        io(stonePrizeTempleteId, stoneEnhanceLevel, stoneName, stoneENatureColor, jewelryAlliancePrizeValue);
    }
};

/// A gem won in a fight.
struct JewelryAllanceBattleLogInfoData : JewelryAllancePrizeInfoData {
    s32 autoSoldStoneDropType = 0;  // not 0: sold at once, for these stones and this gold
    s32 autoSoldStoneForStoneValue = 0, autoSoldStoneForMoneyValue = 0;
    void wire(Wire& io) {
        JewelryAllancePrizeInfoData::wire(io);
        io(autoSoldStoneDropType, autoSoldStoneForStoneValue, autoSoldStoneForMoneyValue);
    }
};

/// A button of the stone pick-up event.
struct JewelryAllanceActivityInfoData {
    s32 iconId = 0, stoneNum = 0, buttonId = 0;
    s32 buttonUseOrNot = 0;  // 1 enabled
    std::string buttonTips;
    void wire(Wire& io) { io(iconId, stoneNum, buttonId, buttonUseOrNot, buttonTips); }
};
