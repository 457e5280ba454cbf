#pragma once

#include "net/base/Wire.h"

/// A bunch of flowers on offer.
struct SendFlowersInfoData {
    Long roleId;  // the receiver
    s32 num = 0;
    s32 ENature = 0;  // quality, from 1
    s32 flowerIconId = 0;
    s32 honor = 0;  // reputation for the sender
    s32 moneyNum = 0, moneyType = 0;
    s32 flowersId = 0;  // sent back with `roleId`
    s32 buttonUse = 0;  // 0 disabled
    std::string buttonTips;
    void wire(Wire& io) {
        io(roleId, num, ENature, flowerIconId, honor, moneyNum, moneyType, flowersId, buttonUse, buttonTips);
    }
};

/// A gift of flowers received.
struct FlowersLogInfoData {
    Long roleId;  // the sender
    std::string name;
    s32 num = 0;
    s32 ENature = 0;  // quality, from 1
    std::string flowersTime;
    void wire(Wire& io) { io(roleId, name, num, ENature, flowersTime); }
};
