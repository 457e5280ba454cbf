#pragma once

#include "net/base/Wire.h"
#include "net/message/data/MoneyBond.h"

/// An item of a daily recharge tier.
struct RewardMateriaInfo {
    s32 picId = 0;  // 0 for none
    s32 num = 0;
    std::string prizeMsg;  // its tooltip
    void wire(Wire& io) { io(picId, num, prizeMsg); }
};

/// A tier of the daily recharge reward.
struct RewardInfo {
    s32 rewardId = 0;
    s32 needBond = 0;  // diamonds to recharge today
    s32 hasGet = 0;    // 0 not yet claimed
    std::vector<RewardMateriaInfo> rewardMaterials;
    void wire(Wire& io) { io(rewardId, needBond, hasGet, rewardMaterials); }
};

/// A daily recharge reward kept in the safe.
struct RewardCaseInfo {
    std::string date;
    std::string priceMsg;  // what it holds
    std::string uuid;      // sent back to claim it
    void wire(Wire& io) { io(date, priceMsg, uuid); }
};

/// A tab of the recharge-event window.
struct AllActivityInfoList {
    s32 activityId = 0;
    std::string name;
    s32 prizeNum = 0;  // rewards ready
    std::string props;
    void wire(Wire& io) { io(activityId, name, prizeNum, props); }
};

/// An item of a return tier.
struct ActivityChargeBondPrizeDataInfoList {
    std::string name;
    s32 level = 0;
    std::string icon, desc;
    s32 num = 0;
    void wire(Wire& io) { io(name, level, icon, desc, num); }
};

/// A tier of the recharge or consumption return. Its page updates `prizeButtonType` in place.
struct ActivityChargeBondPrizeInfoList : Object {
    s32 bondNum = 0;          // diamonds to recharge or spend
    s32 prizeButtonType = 0;  // 0 not yet earned, 1 can be claimed, 2 claimed
    s32 prizeId = 0;
    std::vector<ActivityChargeBondPrizeDataInfoList> activityChargeBondPrizeDataInfoList;
    std::vector<MoneyBond> moneyBond;
    void wire(Wire& io) { io(bondNum, prizeButtonType, prizeId, activityChargeBondPrizeDataInfoList, moneyBond); }
};

/// A prize of the score exchange.
struct ActivityChargeBondPrizeScoreInfoList {
    s32 scoreNum = 0;  // what it costs
    s32 prizeId = 0;
    std::string icon;
    std::string desc;  // the row's text
    s32 num = 0;
    std::string name;
    s32 level = 0;
    std::string descPrize;  // the picture's tooltip
    void wire(Wire& io) { io(scoreNum, prizeId, icon, desc, num, name, level, descPrize); }
};

/// A prize on the wheel of the score lottery.
struct ActivityChargeBondPrizeScoreLotteryInfoList {
    s32 prizeId = 0;
    std::string icon;
    s32 num = 0;
    std::string name;
    s32 level = 0;
    std::string descPrize;  // its tooltip
    void wire(Wire& io) { io(prizeId, icon, num, name, level, descPrize); }
};
