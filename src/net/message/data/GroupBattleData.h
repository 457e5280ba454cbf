#pragma once

#include "net/base/Wire.h"

struct MoneyPrizeInfo {
    s32 moneyType = 0, moneyNum = 0;
    void wire(Wire& io) { io(moneyType, moneyNum); }
};

/// A team of the group-battle list.
struct MissionTeamInfo {
    Long teamId;
    std::string leadName;
    s32 missionLevel = 0;
    std::string missionName;
    std::vector<MoneyPrizeInfo> moneyPirzeList;
    s32 positionNum = 0, teamMateNum = 0;  // places and members
    s32 teamStatus = 0;                    // 0 open, 1 joined, 2 cannot be joined
    void wire(Wire& io) {
        io(teamId, leadName, missionLevel, missionName, signedList(moneyPirzeList), positionNum, teamMateNum,
           teamStatus);
    }
};

/// A member of the player's team.
struct MissionTeamMateInfo {
    s32 photoId = 0;
    std::string name;
    Long charId;
    s32 position = 0;  // from 1
    s32 companyLevel = 0;
    void wire(Wire& io) { io(photoId, name, charId, position, companyLevel); }
};

/// A mission that a team can be made for.
struct MissionInfo {
    s32 missionId = 0;
    std::string missionName;
    void wire(Wire& io) { io(missionId, missionName); }
};
