#pragma once

#include "net/base/Wire.h"

/// An event of the event list.
struct ActivityInfoData : Object {
    s32 activityId = 0;
    std::string name, timeDesc, desc;
    s32 icon = 0;
    s32 state = 0;  // 0 not yet open, 1 and 2 open, 3 ended, 4 closed
    s32 isVip = 0;
    void wire(Wire& io) { io(activityId, name, timeDesc, desc, icon, state, isVip); }
};

/// A line of the discount event.
struct DiscountRateInfo {
    std::string name, desc;
    std::string activityUi;  // a link code; empty hides the button
    std::string activityUiName;
    void wire(Wire& io) { io(name, desc, activityUi, activityUiName); }
};
