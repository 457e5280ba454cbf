#pragma once

#include <limits>

#include "net/base/Wire.h"

/// A line of a boss battle's damage ranking.
struct BossWarRankingInfoData {
    std::string name;
    s32 score = 0;                                           // damage dealt
    f32 percentage = std::numeric_limits<f32>::quiet_NaN();  // of the boss
    void wire(Wire& io) { io(name, score, percentage); }
};
