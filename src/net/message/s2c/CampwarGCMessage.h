#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/CampWarData.h"

namespace gc {

/// The player's state in the camp war.
struct GC_OPEN_CAMPWAR_PANEL {
    s32 timeLeft = 0;  // milliseconds to the end of the war
    Long unusedId;
    s32 joined = 0;  // 1 yes
    s32 camp = 0;    // 1 or 2; 0 none
    s32 unusedValue = 0;
    s32 bestStreak = 0, currentStreak = 0, wins = 0, losses = 0, honor = 0, gold = 0;
    s32 encourageRate = 0;         // per cent
    s32 diamondEncourageUsed = 0;  // 0 enables its button
    s32 canAutoJoin = 0;           // 1 shows the control
    void wire(Wire& io) {
        io(timeLeft, unusedId, joined, camp, unusedValue, bestStreak, currentStreak, wins, losses, honor, gold,
           encourageRate, diamondEncourageUsed, canAutoJoin);
    }
};

struct GC_CAMPWAR_AUTO_JOIN {
    s32 autoJoin = 0;
    void wire(Wire& io) { io(autoJoin); }
};

struct GC_CAMPWAR_ENCOURAGE {
    s32 encourageRate = 0;         // per cent
    s32 diamondEncourageUsed = 0;  // 1 disables its button
    void wire(Wire& io) { io(encourageRate, diamondEncourageUsed); }
};

/// The fighters by camp and level band.
struct GC_CAMPWAR_USER_LIST {
    s32 band = 0;  // the one to open: 1 lower, 2 higher
    std::vector<CampWarUserListInfoData> firstCampLower, firstCampHigher, secondCampLower, secondCampHigher;
    void wire(Wire& io) { io(band, firstCampLower, firstCampHigher, secondCampLower, secondCampHigher); }
};

struct GC_CAMPWAR_CONWIN_USER_LIST {
    std::vector<CampWarTopConWinUserInfoData> leaders;
    void wire(Wire& io) { io(leaders); }
};

struct GC_CAMPWAR_FIGHT_RESULT {
    s32 resultType = 0;
    std::string winnerName;
    Long winnerId;
    std::string loserName;
    Long loserId;
    s32 honor = 0, gold = 0, honorLimitReached = 0, winnerStreak = 0;
    s32 concernsPlayer = 0;  // not 0: goes into the player's own records
    s32 onlyForPlayer = 0;   // not 0: kept out of the public records
    void wire(Wire& io) {
        io(resultType, winnerName, winnerId, loserName, loserId, honor, gold, honorLimitReached, winnerStreak,
           concernsPlayer, onlyForPlayer);
    }
};

struct GC_CLOSE_CAMWAR_PANAL : EmptyBody {};

}  // namespace gc

GC_DECODER(CampwarGCMessage, GC_OPEN_CAMPWAR_PANEL, GC_CAMPWAR_AUTO_JOIN, GC_CAMPWAR_ENCOURAGE, GC_CAMPWAR_USER_LIST,
           GC_CAMPWAR_CONWIN_USER_LIST, GC_CAMPWAR_FIGHT_RESULT, GC_CLOSE_CAMWAR_PANAL);
