#pragma once

#include "net/base/Wire.h"

/// One of the sixteen entrants of the bracket.
struct CeoWarStage2UserInfoData {
    Long winnerUUId;
    std::string userName;
    s32 icon = 0;
    Long price;  // assets
    void wire(Wire& io) { io(winnerUUId, userName, icon, price); }
};

/// A match of the bracket. The contest model rewrites `btnStatus` in place.
struct CeoWarStage2InfoData : Object {
    s32 btnStatus = 0;  // from the server: 0 nothing, 1 betting, 2 watching
    Long winnerUUId;    // zero while undecided
    void wire(Wire& io) { io(btnStatus, winnerUUId); }
};

/// A bout of the player's own schedule.
struct CeoWarStage2RoundInfoData {
    std::string roundTime;
    s32 isGoing = 0;          // 1 under way
    Long reportId;            // zero before it is fought
    s32 reportResult = 0;     // above 0 won, below 0 lost
    s32 isReportIdValid = 0;  // 1: it can be replayed
    void wire(Wire& io) { io(roundTime, isGoing, reportId, reportResult, isReportIdValid); }
};

/// A game of one of the player's matches.
struct CeoWarMyReportInfoData {
    Long reportId;
    s32 result = 0;  // below 0 lost, else won; in the heats 0 is a bye
    void wire(Wire& io) { io(reportId, result); }
};

/// A match of the player.
struct CeoWarMyReportListInfoData {
    s32 warType = 0;  // 1 Heaven, 2 Earth
    s32 stage = 0;
    s32 stageStep = 0;  // the number of the heat, or the size of the tier: 16, 8, 4, 2 or 1
    Long opponentUUId;  // zero for a bye
    std::string opponentName;
    std::vector<CeoWarMyReportInfoData> reportIdList;
    void wire(Wire& io) { io(warType, stage, stageStep, opponentUUId, opponentName, reportIdList); }
};

/// A game of any match of the bracket.
struct CeoWarReportInfoData {
    Long winnerUUId;
    std::string winnerName;
    Long reportId;  // zero: no replay
    void wire(Wire& io) { io(winnerUUId, winnerName, reportId); }
};

struct CeoWarMyBetInfoData {
    s32 warType = 0, stageStep = 0;
    Long betUserUUId;
    std::string betUserName;
    Long betNum;           // gold
    Long result;           // gold won or lost; zero while undecided
    s32 resultStatus = 0;  // above 0 won
    void wire(Wire& io) { io(warType, stageStep, betUserUUId, betUserName, betNum, result, resultStatus); }
};

/// A line of the assets ranking.
struct CeoWarPriceRankInfoData {
    Long userUUId;
    std::string userName;
    Long price;
    void wire(Wire& io) { io(userUUId, userName, price); }
};

/// A secretary in a contestant's tooltip.
struct CeoWarSecretaryInfoData {
    Long secUUId;
    std::string secName;
    s32 secLevel = 0;
    s32 secColor = 0;  // quality, from 1
    void wire(Wire& io) { io(secUUId, secName, secLevel, secColor); }
};
