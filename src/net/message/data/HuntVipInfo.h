#pragma once

#include "net/base/Wire.h"

/// The offer to summon a hunter of business souls.
struct HuntVipInfo {
    s8 show = 0;
    s32 cost = 0;
    void wire(Wire& io) { io(show, cost); }
};
