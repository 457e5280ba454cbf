#pragma once

#include "net/base/Wire.h"

struct CleanMissionTargetInfo {
    s32 targetId = 0;
    std::string targetName;
    s32 targetNum = 0;
    s32 targetColor = 0;  // a quality
    void wire(Wire& io) { io(targetId, targetName, targetNum, targetColor); }
};

/// An item won in a round of a sweep.
struct CleanMissionItemInfoData {
    s32 tplId = 0;  // the item's template
    std::string itemName;
    s32 itemNum = 0;
    s32 itemColor = 0;  // quality, from 1
    s32 status = 0;     // 1 sold at once
    void wire(Wire& io) { io(tplId, itemName, itemNum, itemColor, status); }
};

/// The result of a round of a sweep.
struct CleanMissionBonusInfo {
    s32 round = 0;  // 0 when there has been none
    std::string enemyName;
    s32 exp = 0, gold = 0, honor = 0;
    std::vector<CleanMissionItemInfoData> cleanMissionItemList;
    void wire(Wire& io) { io(round, enemyName, exp, gold, honor, cleanMissionItemList); }
};
