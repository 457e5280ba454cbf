/*
 * Declares the bodies of the team battle's messages, from the list of teams to the formation, the
 * ranking and the matching. Each body with fields passes them to `Wire` in the order in which they
 * travel, and answers of yes or no are `s32` values that start at 0.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/TeamBattleData.h"

namespace gc {

struct GC_SHOW_TEAM_LIST_PANEL {
    s32 inTeam = 0;
    std::string rewardText, rules;
    std::vector<TvtTeamInfoData> teams;
    s32 score = 0;
    void wire(Wire& io) { io(inTeam, rewardText, rules, teams, score); }
};

struct GC_SHOW_MY_TEAM_PANEL {
    s32 isLeader = 0;
    s32 autoMatch = 0;  // 1 ticked
    std::string rewardText, rules;
    std::vector<TvtTeamMateInfoData> members;
    void wire(Wire& io) { io(isLeader, autoMatch, rewardText, rules, members); }
};

/// The team's formation.
struct GC_TEAM_ARRAY_PANNEL {
    s32 firstStrike = 0;
    std::vector<TvtSecInfoData> cells;
    void wire(Wire& io) { io(firstStrike, cells); }
};

// The player's own score and rank come apart from `ranking`, so showing them does not depend on
// finding the player in that list.
struct GC_TVT_SCORE_RANK {
    s32 ownScore = 0, ownRank = 0;
    std::vector<TvtScoreInfoData> ranking;
    void wire(Wire& io) { io(ownScore, ownRank, ranking); }
};

struct GC_TVT_MATCH_DIALOG {
    s32 matching = 0, canCancel = 0;  // 1 yes
    void wire(Wire& io) { io(matching, canCancel); }
};

/// The choice of the secretaries to send.
struct GC_SEC_PANNEL {
    Long mainSecretaryId, minorSecretaryId;
    void wire(Wire& io) { io(mainSecretaryId, minorSecretaryId); }
};

struct GC_TVT_PRIZE {
    s32 hasReward = 0;
    void wire(Wire& io) { io(hasReward); }
};

// Has no fields: its arrival is the whole message.
struct GC_LEAVE_TEAM_NOTICE : EmptyBody {};

}  // namespace gc

GC_DECODER(TvtwarGCMessage, GC_SHOW_TEAM_LIST_PANEL, GC_SHOW_MY_TEAM_PANEL, GC_TEAM_ARRAY_PANNEL, GC_TVT_SCORE_RANK,
           GC_TVT_MATCH_DIALOG, GC_SEC_PANNEL, GC_TVT_PRIZE, GC_LEAVE_TEAM_NOTICE);
