#pragma once

#include "net/base/Wire.h"

/// A contributor to the server-wide donation event.
struct CommerInfo {
    s32 rankIndex = 0;
    std::string name;
    s32 evateExp = 0;  // the amount contributed
    void wire(Wire& io) { io(rankIndex, name, evateExp); }
};

/// An occupied seat of the trade congress.
struct CommerceMeetingMemberData {
    Long id;
    s32 rolePhotoId = 0;
    std::string roleName;
    s32 joinType = 0;  // 0 the boss, 1 a member who joined, 2 one who assists
    void wire(Wire& io) { io(id, rolePhotoId, roleName, joinType); }
};

/// An entry of the chamber's activity list.
struct CommerceActivityInfoDetailData {
    s32 activityId = 0;
    std::string name;
    std::string detail;  // the opening times
    std::string desc, stateDesc;
    s32 state = 0;  // 1 and 2 running
    s32 icon = 0;
    s32 buttonState = 0;  // 0 shows `content` as plain text, else on a button
    std::string content;
    void wire(Wire& io) { io(activityId, name, detail, desc, stateDesc, state, icon, buttonState, content); }
};

/// A member who can be asked to refresh the player's daily quest.
struct RequestRefrashInfoData {
    std::string name;
    Long roleUUID;
    s32 star = 0;
    s32 maxTimes = 0, curTimes = 0;  // helps allowed and given
    s32 roleOnline = 0;              // 1 online
    void wire(Wire& io) { io(name, roleUUID, star, maxTimes, curTimes, roleOnline); }
};

/// A member whose daily quest the player can refresh.
struct HelpRefrashInfoData {
    std::string name;
    Long roleUUID;
    std::string questType;           // the quest's name
    s32 questNature = 0;             // its quality, from 1
    s32 maxTimes = 0, curTimes = 0;  // refreshes allowed and received
    s32 questSate = 0;               // 0 not seen, 1 seen, 2 accepted, 3 done, 4 given up, 5 rewarded
    s32 roleOnline = 0;              // 1 online
    void wire(Wire& io) { io(name, roleUUID, questType, questNature, maxTimes, curTimes, questSate, roleOnline); }
};

/// A food for the fortune cat.
struct CatFoodInfoData {
    std::string name;
    s32 bless = 0, honor = 0;  // blessings and reputation gained
    s32 cost = 0, moneyType = 0, needVipLevel = 0;
    s32 isLighted = 0;  // 1 enables its button
    s32 isEnough = 0;
    s32 foodType = 0;  // sent back to feed it
    s32 picId = 0;
    void wire(Wire& io) { io(name, bless, honor, cost, moneyType, needVipLevel, isLighted, isEnough, foodType, picId); }
};
