#pragma once

#include "net/base/Wire.h"

/// A gate of the gate challenge.
struct GateInfo {
    s32 gateId = 0;
    s32 resId = 0;  // the picture of its building
    std::string gateName;
    s32 state = 0;  // 0 locked by `limitLevel`, 1 locked until `preGateName` is passed, 2 open, 3 passed
    std::string preGateName;
    std::string bounsItemTips;  // what it may give
    s32 limitLevel = 0;
    void wire(Wire& io) { io(gateId, resId, gateName, state, preGateName, bounsItemTips, limitLevel); }
};
