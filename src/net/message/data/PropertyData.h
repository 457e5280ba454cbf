#pragma once

#include "net/base/Wire.h"

/// A changed number of the player or of a secretary.
struct KeyValuePairIntData {
    s32 key = 0;    // of `RoleProperties`
    s32 value = 0;  // the new value, not a difference
    void wire(Wire& io) { io(key, value); }
};

struct KeyValuePairStringData {
    s32 key = 0;  // of `RoleProperties`
    std::string value;
    void wire(Wire& io) { io(key, value); }
};
