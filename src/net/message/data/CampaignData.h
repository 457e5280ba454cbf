#pragma once

#include "net/base/Wire.h"

/// A stage map of the campaign.
struct MissionStageInfoData {
    s32 stateId = 0;  // the stage's id
    std::string name;
    s32 opened = 0;  // 1 open
    s32 background = 0;
    s32 finishRate = 0;  // per cent
    s32 bonus = 0, routerId = 0;
    s32 missionType = 0;  // 0 normal map, 1 elite map

    /// The stage entered.
    void wire(Wire& io) { io(stateId, name, opened, background, finishRate, bonus, routerId, missionType); }
    /// A stage before or after it.
    void wireNeighbour(Wire& io) { io(stateId, name, opened, background, finishRate, bonus, missionType); }
};

/// The mark on a point of a stage map.
struct MissionStageInfoAddFuncData {
    s32 enemyId = 0;
    s16 funcShow = 0;  // 1: beating this enemy opens a new function
    s16 isBoss = 0;
    std::string props;
    void wire(Wire& io) { io(enemyId, funcShow, isBoss, props); }
};
