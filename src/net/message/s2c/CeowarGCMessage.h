#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/CeoContestData.h"

namespace gc {

/// The registration page.
struct GC_CEOWAR_RULE_PANEL {
    std::string rules;  // mark-up
    s32 unusedValue1 = 0;
    s32 canRegister = 0;  // 1 offers the button
    s32 unusedValue2 = 0, rewardQuality = 0;
    std::string rewardName, rewardDesc;
    std::string registeredText;  // when not empty, shown in place of the button
    void wire(Wire& io) {
        io(rules, unusedValue1, canRegister, unusedValue2, rewardQuality, rewardName, rewardDesc, registeredText);
    }
};

/// The player's heats.
struct GC_CEOWAR_MY_REPORT_STAGE1 {
    std::vector<CeoWarMyReportListInfoData> matches;
    s32 resultFlag = 0;  // 1 shows the summary in red, else in green
    std::string summary, detail;
    void wire(Wire& io) { io(matches, resultFlag, summary, detail); }
};

/// The player's matches of the bracket.
struct GC_CEOWAR_MY_REPORT_STAGE2 {
    std::vector<CeoWarMyReportListInfoData> matches;
    std::string info, unusedText1, unusedText2;
    void wire(Wire& io) { io(matches, info, unusedText1, unusedText2); }
};

/// The main page: the state of the contest, the player's bet and the whole bracket.
struct GC_OPEN_CEOWAR_PANEL {
    s32 serverType = 0;
    s32 warType = 0;  // 1 Heaven, 2 Earth
    s32 stageStep = 0, stageStepRound = 0, stageStepStatus = 0;
    Long betUUId, betPriceNum;  // whom the player has bet on, and how much
    std::string betUserName;
    s32 betUserWarType = 0;
    std::vector<CeoWarStage2UserInfoData> userListStage2;  // the 16 entrants
    std::vector<Ref<CeoWarStage2InfoData>> userListStageStep8, userListStageStep4, userListStageStep2,
        userListStageStep1;
    std::vector<CeoWarStage2RoundInfoData> stage2RoundInfoList;
    std::string descStr;
    void wire(Wire& io) {
        io(serverType, warType, stageStep, stageStepRound, stageStepStatus, betUUId, betPriceNum, betUserName,
           betUserWarType, userListStage2, userListStageStep8, userListStageStep4, userListStageStep2,
           userListStageStep1, stage2RoundInfoList, descStr);
    }
};

/// A contestant's tooltip.
struct GC_CEOWAR_USER_TIPS {
    Long userId;
    std::string name;
    s32 level = 0, unusedValue1 = 0, unusedValue2 = 0;
    Long price;  // assets
    std::vector<CeoWarSecretaryInfoData> secretaries;
    void wire(Wire& io) { io(userId, name, level, unusedValue1, unusedValue2, price, secretaries); }
};

/// The games of one match.
struct GC_CEOWAR_GET_REPORT_LIST {
    s32 warType = 0, stageStep = 0, stageStepIndex = 0;
    Long user1UUId;
    std::string user1Name;
    Long user2UUId;
    std::string user2Name;
    std::vector<CeoWarReportInfoData> games;
    s32 displayMode = 0;  // 0 also shows the slots of games not yet played
    void wire(Wire& io) {
        io(warType, stageStep, stageStepIndex, user1UUId, user1Name, user2UUId, user2Name, games, displayMode);
    }
};

/// A match to bet on.
struct GC_CEOWAR_GET_BET_PANEL {
    s32 warType = 0, stageStep = 0, stageStepIndex = 0;
    Long user1UUId;
    std::string user1Name;
    s32 level1 = 0, icon1 = 0, honor1 = 0;
    Long price1;
    Long user2UUId;
    std::string user2Name;
    s32 level2 = 0, icon2 = 0, honor2 = 0;
    Long price2;
    std::string betRate;       // the odds
    std::vector<s32> betList;  // the amounts offered
    void wire(Wire& io) {
        io(warType, stageStep, stageStepIndex, user1UUId, user1Name, level1, icon1, honor1, price1, user2UUId,
           user2Name, level2, icon2, honor2, price2, betRate, betList);
    }
};

struct GC_CEOWAR_BET {
    s32 result = 0;  // 1 placed
    void wire(Wire& io) { io(result); }
};

struct GC_CEOWAR_MY_BET {
    std::vector<CeoWarMyBetInfoData> bets;
    s32 betCount = 0;
    Long totalBet, totalResult;
    s32 resultStatus = 0;  // above 0 `totalResult` was won, else lost
    void wire(Wire& io) { io(bets, betCount, totalBet, totalResult, resultStatus); }
};

struct GC_CEOWAR_PRICE_RANK {
    std::vector<CeoWarPriceRankInfoData> ranking;
    void wire(Wire& io) { io(ranking); }
};

struct GC_CEOWAR_RULE_DETAIL {
    std::string rules;
    void wire(Wire& io) { io(rules); }
};

struct GC_IS_CEOWAR_RANK_REWARD {
    s32 hasReward = 0;
    void wire(Wire& io) { io(hasReward); }
};

struct GC_CEOWAR_BTN_SHOW_EFFECT {
    s32 showEffect = 0;
    void wire(Wire& io) { io(showEffect); }
};

/// The reward of the cross-server stage.
struct GC_IS_CEOWAR_WORLD_RANK_REWARD {
    s32 hasReward = 0;
    void wire(Wire& io) { io(hasReward); }
};

/// Names the servers of the cross-server stage.
struct GC_CEOWAR_SERVER_LIST_STR {
    std::string text;
    void wire(Wire& io) { io(text); }
};

}  // namespace gc

GC_DECODER(CeowarGCMessage, GC_CEOWAR_RULE_PANEL, GC_CEOWAR_MY_REPORT_STAGE1, GC_CEOWAR_MY_REPORT_STAGE2,
           GC_OPEN_CEOWAR_PANEL, GC_CEOWAR_USER_TIPS, GC_CEOWAR_GET_REPORT_LIST, GC_CEOWAR_GET_BET_PANEL, GC_CEOWAR_BET,
           GC_CEOWAR_MY_BET, GC_CEOWAR_PRICE_RANK, GC_CEOWAR_RULE_DETAIL, GC_IS_CEOWAR_RANK_REWARD,
           GC_CEOWAR_BTN_SHOW_EFFECT, GC_IS_CEOWAR_WORLD_RANK_REWARD, GC_CEOWAR_SERVER_LIST_STR);
