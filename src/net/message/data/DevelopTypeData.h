#pragma once

#include "net/base/Wire.h"

/// A way to cultivate a secretary. Requests name it by its place in the list, from 1, not by its id.
struct DevelopTypeData {
    s32 developTypeId = 0;
    std::string developName;
    s32 currencyType = 0, cost = 0;
    void wire(Wire& io) { io(developTypeId, developName, currencyType, cost); }
};
