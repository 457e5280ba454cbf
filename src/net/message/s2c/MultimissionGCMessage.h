#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/GroupBattleData.h"

namespace gc {

/// The teams and stages of the group battle. This family alone counts its lists in signed numbers.
struct GC_TEAM_PANNEL {
    s32 state = 0;  // 0 battle over, 1 create a team, 2 in a team
    s32 selectedMissionId = 0;
    std::vector<MissionTeamInfo> teams;
    std::vector<MissionInfo> missions;
    void wire(Wire& io) { io(state, selectedMissionId, signedList(teams), signedList(missions)); }
};

struct GC_CREATE_TEAM_PANNEL {
    std::vector<MissionInfo> missions;
    std::string info;  // mark-up
    void wire(Wire& io) { io(signedList(missions), info); }
};

/// The battle is over.
struct GC_NO_MISSION_PANNEL {
    std::string text;  // mark-up
    void wire(Wire& io) { io(text); }
};

struct GC_IN_TEAM_PANNEL {
    std::vector<MissionTeamMateInfo> members;  // the leader first
    s32 autoStart = 0;
    void wire(Wire& io) { io(signedList(members), autoStart); }
};

}  // namespace gc

GC_DECODER(MultimissionGCMessage, GC_TEAM_PANNEL, GC_CREATE_TEAM_PANNEL, GC_NO_MISSION_PANNEL, GC_IN_TEAM_PANNEL);
