#pragma once

#include "net/base/Wire.h"

/// An item reward of a quest.
struct QuestBonusItemData {
    std::string name;
    s16 count = 0, rarity = 0;
    std::string icon;
    s32 itemTemplateId = 0;  // asks for the tooltip, together with `props`
    std::string props;
    void wire(Wire& io) { io(name, count, rarity, icon, itemTemplateId, props); }
};

/// A goal of a quest. The quest's `desc` already says it in words.
struct QuestDestData {
    s16 destType = 0;
    std::string destDesc;
    s16 destReqNum = 0, destGotNum = 0;
    void wire(Wire& io) { io(destType, destDesc, destReqNum, destGotNum); }
};

/// A main or a daily quest.
struct QuestData : Object {
    std::string uuid;  // the key of a daily quest
    s32 questId = 0;   // the key of a main quest
    std::string questTitle;
    s16 difficulty = 0;
    std::string simpleDesc, desc, info;  // mark-up: the list row, the goal, the introduction
    std::string finishInfo;
    s16 moneyType = 0;
    s32 moneyAmount = 0;
    s32 prestigeBonus = 0;  // shown as strength
    s32 exploitBonus = 0, reputationBonus = 0;
    std::vector<QuestBonusItemData> itemBonus;
    std::vector<QuestDestData> destInfo;
    s8 acceptBtnEnable = 0, cancelBtnEnable = 0, finishBtnEnable = 0;
    void wire(Wire& io) {
        io(uuid, questId, questTitle, difficulty, simpleDesc, desc, info, finishInfo, moneyType, moneyAmount,
           prestigeBonus, exploitBonus, reputationBonus, itemBonus, destInfo, acceptBtnEnable, cancelBtnEnable,
           finishBtnEnable);
    }
};
