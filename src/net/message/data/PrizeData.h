#pragma once

#include "net/base/Wire.h"

/// A present that waits in the mall.
struct UserPrizeInfoData {
    s32 uniqueId = 0, prizeId = 0, prizeType = 0;
    std::string prizeName;
    void wire(Wire& io) { io(uniqueId, prizeId, prizeType, prizeName); }
};

/// A day of the login packs; screens go by its place in the list, not by `day`.
struct ContinuousLoginInfo {
    s32 day = 0;
    s32 status = 0;  // 0 not yet claimed
    void wire(Wire& io) { io(day, status); }
};

/// A currency of a sign-in day.
struct MoneyPrizeData {
    s32 moneyType = 0, moneyNum = 0;
    void wire(Wire& io) { io(moneyType, moneyNum); }
};

/// An item of a sign-in day.
struct ItemDataInfo {
    s32 templateId = 0, count = 0;
    std::string itemName, iconId;
    void wire(Wire& io) { io(templateId, count, itemName, iconId); }
};

/// A day of the daily sign-in.
struct SignInPrizeInfo {
    s32 dayNum = 0;
    s32 signId = 0;  // sent back to sign in
    std::vector<MoneyPrizeData> moneyPrizeList;
    std::vector<ItemDataInfo> itemDataInfoList;
    s32 vipMoneyType = 0, vipMoneyNum = 0;
    s32 signState = 0;  // 0 not yet due, 1 signed, 2 may sign now
    void wire(Wire& io) { io(dayNum, signId, moneyPrizeList, itemDataInfoList, vipMoneyType, vipMoneyNum, signState); }
};
