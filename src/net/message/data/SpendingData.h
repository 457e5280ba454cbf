#pragma once

#include "net/base/Wire.h"

/// A kind of spending that can ask for confirmation.
struct ConsumeConfirmData {
    s32 consumeType = 0;
    s32 isShow = 0;  // 1 ask first
    std::string consumeName;
    void wire(Wire& io) { io(consumeType, isShow, consumeName); }
};

/// An entry of the spending guide.
struct CostInfoData {
    s32 costId = 0;                            // chooses the entry's action
    std::string costName, costDesc, costHint;  // mark-up
    s32 photoId = 0;                           // an item icon
    void wire(Wire& io) { io(costId, costName, costDesc, costHint, photoId); }
};
