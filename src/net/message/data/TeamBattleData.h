#pragma once

#include "net/base/Wire.h"

/// An open 3v3 team.
struct TvtTeamInfoData {
    Long teamId;
    std::string leaderName;
    s32 leaderLevel = 0, memberCount = 0;
    s32 status = 0;  // 0 can be joined, 1 full, 2 the player's own
    s32 photoId = 0;
    void wire(Wire& io) { io(teamId, leaderName, leaderLevel, memberCount, status, photoId); }
};

/// A secretary sent to a 3v3 battle.
struct TvtSecInfoData {
    Long secUUid;
    s32 headId = 0;  // 0 for an empty cell of the grid
    s32 secLevel = 0;
    std::string secName;
    s32 quality = 0;
    std::string playerName, skillName;
    s32 negotiation = 0, refute = 0, confidence = 0;

    /// A cell of the deployment grid.
    void wire(Wire& io) {
        io(secUUid, headId, secLevel, secName, quality, playerName, skillName, negotiation, refute, confidence);
    }
    /// As listed under a team member.
    void wireShort(Wire& io) { io(secUUid, secName, quality); }
};

/// A member of the player's 3v3 team.
struct TvtTeamMateInfoData {
    Long humanId;
    std::string name;
    s32 isLeader = 0, level = 0, photoId = 0;
    s32 canChangeSec = 0;  // 1: may change the secretaries sent
    std::vector<TvtSecInfoData> secInfoList;
    void wire(Wire& io) {
        io(humanId, name, isLeader, level, photoId, canChangeSec, each(secInfoList, &TvtSecInfoData::wireShort));
    }
};

/// A line of the 3v3 score ranking.
struct TvtScoreInfoData {
    Long uuid;
    std::string playerName;
    s32 tvtScore = 0;
    void wire(Wire& io) { io(uuid, playerName, tvtScore); }
};
