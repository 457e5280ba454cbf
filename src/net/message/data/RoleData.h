#pragma once

#include "net/base/Wire.h"

/// A role of the account on the chosen server.
struct RoleInfoData {
    Long roleUUID;
    std::string name;
    s8 firstLogin = 0;
    void wire(Wire& io) { io(roleUUID, name, firstLogin); }
};

/// A trade that a new company may take up.
struct TradeTypeData {
    s32 tradeType = 0;
    std::string tradeName;
    void wire(Wire& io) { io(tradeType, tradeName); }
};
