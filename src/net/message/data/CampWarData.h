#pragma once

#include "net/base/Wire.h"

/// A leader of kills in a row.
struct CampWarTopConWinUserInfoData {
    Long uuid;
    std::string name;
    s32 maxConWinTimes = 0;
    void wire(Wire& io) { io(uuid, name, maxConWinTimes); }
};

/// A fighter of a camp.
struct CampWarUserListInfoData {
    Long uuid;
    std::string name;
    s32 isVip = 0, isSelf = 0;
    void wire(Wire& io) { io(uuid, name, isVip, isSelf); }
};
