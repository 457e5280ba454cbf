#pragma once

#include "net/base/Wire.h"

/// A friend or a blacklisted player.
struct RelationInfoData : Object {
    Long charId;
    std::string charName;
    s32 charSex = 0, charPhoto = 0;
    std::string guildName;
    s8 isOnline = 0;  // 1 online; anything else, usually 2, offline
    s8 isVIP = 0;
    s32 relationType = 0;  // 1 friend, 2 blacklisted
    s32 relationGroup = 0, friendship = 0;
    Long lefttime;
    s32 level = 0;
    std::string rank, alliance, scene, leaveword;
    s32 canHelpCount = 0;
    void wire(Wire& io) {
        io(charId, charName, charSex, charPhoto, guildName, isOnline, isVIP, relationType, relationGroup, friendship,
           lefttime, level, rank, alliance, scene, leaveword, canHelpCount);
    }
};

/// The partner of a friend chat. Never on the wire.
struct RelationPanelInfo {
    Long charId;
    std::string charName;
    s32 level = 0;
};

/// A button offered on a chamber member or an applicant.
struct CommerceMemberFuncInfoData {
    std::string title, desc;
    s32 typeId = 0;  // sent back with `memUuid`
    s32 index = 0;   // the button's place
    Long memUuid;
    std::string available;
    void wire(Wire& io) { io(title, desc, typeId, index, memUuid, available); }
};
