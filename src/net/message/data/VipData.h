#pragma once

#include "net/base/Wire.h"

/// A VIP switch that the server turns on, whatever `value` says.
struct VipEventModel {
    s32 key = 0;  // 1 one-tap enhancing, 2 one-tap upgrading
    s32 value = 0;
    void wire(Wire& io) { io(key, value); }
};

/// The privileges of a VIP level; entry i of the server's list is level i + 1.
struct VipInfoData {
    std::string vipName;
    std::vector<std::string>
        vipDescs;  // each begins with a two-character number, but for the last line of levels above 1
    void wire(Wire& io) { io(vipName, vipDescs); }
};
