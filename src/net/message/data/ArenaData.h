#pragma once

#include "net/base/Wire.h"

/// The player, an opponent or a row of the ladder.
struct ArenaMemberData {
    Long roleUUID;
    std::string name;
    s32 level = 0, arenaRank = 0, photo = 0;
    s32 cwinTimes = 0;  // wins in a row
    void wire(Wire& io) { io(roleUUID, name, level, arenaRank, photo, cwinTimes); }
};

/// The prize of a ladder place, in gold and reputation.
struct BonusData {
    s32 money = 0, honor = 0, arenaRank = 0;
    void wire(Wire& io) { io(money, honor, arenaRank); }
};

/// A past arena fight.
struct ReportHistoryData {
    Long reportId;
    std::string desc;  // mark-up
    Long id;
    void wire(Wire& io) { io(reportId, desc, id); }
};
