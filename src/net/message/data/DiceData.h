#pragma once

#include "net/base/Wire.h"

/// A line of the chamber dice ranking.
struct RankInfoData {
    std::string name;
    s32 score = 0;
    s32 rank = 0;  // from 0
    void wire(Wire& io) { io(name, score, rank); }
};

/// A prize of the chamber dice game that can be claimed.
struct RewardTypeInfoData {
    std::string rewardName;
    s32 rewardType = 0;  // sent back to claim it
    void wire(Wire& io) { io(rewardName, rewardType); }
};

/// A square of the dice board: the pictures of its background and of its prize.
struct PortItem {
    s32 qualityIconId = 0, typeIconId = 0;
    void wire(Wire& io) { io(qualityIconId, typeIconId); }
};

/// A reward of the dice board's task.
struct TaskPrize {
    s32 prizeType = 0;  // 1 to 8, which chooses the currency icon
    s32 prizeNum = 0;
    void wire(Wire& io) { io(prizeType, prizeNum); }
};

struct LuckyDice {
    s32 canUse = 0;    // 1 enabled
    s32 hasBuy = 0;    // 1 owned
    s32 riceType = 0;  // the kind of die, sent back to buy or use it
    std::string hint;
    void wire(Wire& io) { io(canUse, hasBuy, riceType, hint); }
};

/// A prize case along the dice board.
struct TreasureCase {
    s32 progress = 0, caseIcon = 0;
    std::string hint;
    void wire(Wire& io) { io(progress, caseIcon, hint); }
};
