#pragma once

#include "net/base/Wire.h"
#include "net/message/data/RelationData.h"

/// A button offered on a chamber, or under the chamber list.
struct CommerceFuncInfoData {
    std::string title, desc;
    s32 typeId = 0;  // sent back with `commUuid`
    s32 index = 0;
    Long commUuid;
    std::string available;  // not empty: there is no button
    void wire(Wire& io) { io(title, desc, typeId, index, commUuid, available); }
};

/// A chamber as seen from outside.
struct SimpleCommerceInfoData {
    Long uuid;
    s32 rank = 0;
    std::string name;
    s32 level = 0;
    std::string leaderName;
    s32 curMemberNum = 0, curMemberMax = 0, curExp = 0, curExpMax = 0;
    std::string messageInfo;  // the introduction
    std::vector<CommerceFuncInfoData> commerceFuncInfoList;
    void wire(Wire& io) {
        io(uuid, rank, name, level, leaderName, curMemberNum, curMemberMax, curExp, curExpMax, messageInfo,
           commerceFuncInfoList);
    }
};

/// The player's own chamber.
struct CommerceInfoData {
    Long uuid;
    s32 rank = 0;
    std::string name;
    s32 level = 0;
    std::string leaderName;
    s32 curMemberNum = 0, curMemberMax = 0, curExp = 0, curExpMax = 0;
    s32 isDismiss = 0;                    // 1 while it is being dismissed
    s32 dismissRemainTime = 0;            // milliseconds
    std::string messageInfo, noticeInfo;  // the introduction and the notice
    s32 curContrib = 0;                   // experience contributed this week
    std::vector<CommerceFuncInfoData> commerceFuncInfoList;
    void wire(Wire& io) {
        io(uuid, rank, name, level, leaderName, curMemberNum, curMemberMax, curExp, curExpMax, isDismiss,
           dismissRemainTime, messageInfo, noticeInfo, curContrib, commerceFuncInfoList);
    }
};

/// A member of the player's own chamber.
struct CommerceMemberInfoData {
    Long roleUUID;
    std::string name;
    s32 colorId = 0, level = 0, todayContrib = 0, totalContrib = 0;
    std::string commerceProName;
    s32 commercePro = 0;  // a `ConstantType::COMMERCE_POSITION_...`
    s32 arenaRank = 0;
    s32 isOnline = 0;  // 0 offline
    std::string lastLoginTimeStr;
    std::vector<CommerceMemberFuncInfoData> commerceMemberFuncInfoList;
    void wire(Wire& io) {
        io(roleUUID, name, colorId, level, todayContrib, totalContrib, commerceProName, commercePro, arenaRank,
           isOnline, lastLoginTimeStr, commerceMemberFuncInfoList);
    }
};

/// A member of another chamber.
struct SimpleCommerceMemberInfoData {
    Long roleUUID;
    std::string name;
    s32 colorId = 0, level = 0;
    std::string commerceProName;
    s32 commercePro = 0;  // a `ConstantType::COMMERCE_POSITION_...`
    s32 arenaRank = 0;
    s32 isOnline = 0;  // 1 online
    std::string lastLoginTimeStr;
    void wire(Wire& io) {
        io(roleUUID, name, colorId, level, commerceProName, commercePro, arenaRank, isOnline, lastLoginTimeStr);
    }
};

/// A player who has applied to join.
struct CommerceApplyInfoData {
    Long roleUUID;
    std::string name;
    s32 level = 0, arenaRank = 0;
    std::string applyTimeStr;
    std::vector<CommerceMemberFuncInfoData> commerceMemberFuncInfoList;
    void wire(Wire& io) { io(roleUUID, name, level, arenaRank, applyTimeStr, commerceMemberFuncInfoList); }
};

/// A line of the contribution log.
struct CommerceLogInfoData {
    Long roleUUID;
    std::string name;
    s32 curHonor = 0;    // reputation that the member gained
    s32 curContrib = 0;  // experience that the chamber gained
    std::string lastGetHonorTimeStr;
    void wire(Wire& io) { io(roleUUID, name, curHonor, curContrib, lastGetHonorTimeStr); }
};

/// An activity as the chamber's own page lists it.
struct CommerceActivityInfoData {
    std::string name;
    s32 icon = 0;
    std::string desc, awardDesc;
    s32 requireLevel = 0;  // of the chamber
    void wire(Wire& io) { io(name, icon, desc, awardDesc, requireLevel); }
};
