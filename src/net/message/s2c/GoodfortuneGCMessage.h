#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/DiceData.h"

namespace gc {

/// The chamber dice game, before or after a throw.
struct GC_GOOD_FORTUNE_PANNEL {
    s32 todayScore = 0, weekBestScore = 0, chamberScore = 0, throwsLeft = 0;
    std::string speech;     // what the secretary says
    std::vector<Die> dice;  // empty when it follows no throw
    std::string resultTitle;
    s32 scoreGained = 0;
    s32 ownRankIndex = 0;  // into `ranking`; -1 when not ranked
    std::string personalRules, chamberRules;
    std::vector<RankInfoData> ranking;
    std::vector<RewardTypeInfoData> rewards;
    void wire(Wire& io) {
        io(todayScore, weekBestScore, chamberScore, throwsLeft, speech, dice, resultTitle, scoreGained, ownRankIndex,
           personalRules, chamberRules, ranking, rewards);
    }
};

}  // namespace gc

GC_DECODER(GoodfortuneGCMessage, GC_GOOD_FORTUNE_PANNEL);
