#pragma once

#include "shell/Long.h"

/// A battle report as the server sent it, inflated where it came compressed.
struct BattleStart {
    Long reportId;
    std::string report;  // JSON
    int endNow = 0;      // 1 lets the player skip to the result
    int unusedValue = 0;
    int backFaceType = 0;
};
