/*
 * Lays out the arena's messages: the panel with the player and the opponents, the rankings and
 * rewards, the battle reports, and short notices. `ArenaMemberData` serves the panel and the
 * ranking, and `BonusData` the reward list and the player's own reward, so a change to either
 * layout affects two messages.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/ArenaData.h"

namespace gc {

struct GC_SHOW_ARENA_PANEL {
    s16 challengeTimes = 0, maxChallengeTimes = 0;  // left, and allowed a day
    s16 showBuyChallengeTimes = 0, canBuyChallengeTimes = 0;
    ArenaMemberData self;
    std::vector<ArenaMemberData> opponents;
    void wire(Wire& io) {
        io(challengeTimes, maxChallengeTimes, showBuyChallengeTimes, canBuyChallengeTimes, self, opponents);
    }
};

// Repeats the panel's first two fields, so the counts can change without the player and the
// opponents being sent again.
struct GC_BUY_CHALLENGE_TIME {
    s16 challengeTimes = 0, maxChallengeTimes = 0;
    void wire(Wire& io) { io(challengeTimes, maxChallengeTimes); }
};

struct GC_ARENA_TOP_RANK_LIST {
    std::vector<ArenaMemberData> ranking;
    void wire(Wire& io) { io(ranking); }
};

struct GC_ARENA_TOP_BONUS_LIST {
    std::vector<BonusData> bonuses;
    void wire(Wire& io) { io(bonuses); }
};

struct GC_ARENA_BATTLE_REPORT_HISTORY_LIST {
    std::vector<ReportHistoryData> reports;
    void wire(Wire& io) { io(reports); }
};

struct GC_ARENA_GLOBAL_MESSAGE {
    std::string text;
    void wire(Wire& io) { io(text); }
};

/// The player's rank reward.
struct GC_ARENA_BONUS {
    Long id;
    BonusData bonus;
    s32 time = 0;  // milliseconds until it can be collected
    void wire(Wire& io) { io(id, bonus, time); }
};

// The text is read although it is unused, since it is part of the message's body.
struct GC_OPEN_RANK_BONUS {
    std::string unusedText;
    void wire(Wire& io) { io(unusedText); }
};

struct GC_UPDATE_NOTICE {
    std::string text;
    void wire(Wire& io) { io(text); }
};

/// The count on the HUD's arena button.
struct GC_ARENA_NUM_SHOW {
    s32 count = 0;
    void wire(Wire& io) { io(count); }
};

}  // namespace gc

GC_DECODER(ArenaGCMessage, GC_SHOW_ARENA_PANEL, GC_BUY_CHALLENGE_TIME, GC_ARENA_TOP_RANK_LIST, GC_ARENA_TOP_BONUS_LIST,
           GC_ARENA_BATTLE_REPORT_HISTORY_LIST, GC_ARENA_GLOBAL_MESSAGE, GC_ARENA_BONUS, GC_OPEN_RANK_BONUS,
           GC_UPDATE_NOTICE, GC_ARENA_NUM_SHOW);
