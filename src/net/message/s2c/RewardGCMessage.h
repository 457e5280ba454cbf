#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/RechargeData.h"

namespace gc {

/// The tiers of the daily recharge rebate.
struct GC_DAY_CHONG_REWARD {
    s32 caseCount = 0;                        // rewards that wait in the safe
    s32 rechargedToday = 0, maxProgress = 0;  // diamonds
    std::vector<RewardInfo> tiers;
    void wire(Wire& io) { io(caseCount, rechargedToday, maxProgress, tiers); }
};

/// The rewards in the safe.
struct GC_DAY_CHONG_REWARD_CASE {
    std::vector<RewardCaseInfo> cases;
    void wire(Wire& io) { io(cases); }
};

struct GC_REWARD_HAS_REWARD {
    s32 hasReward = 0;  // 1 lights the HUD's button
    void wire(Wire& io) { io(hasReward); }
};

struct GC_REWARD_OVERTIME_HINT {
    std::string text;  // mark-up
    void wire(Wire& io) { io(text); }
};

}  // namespace gc

GC_DECODER(RewardGCMessage, GC_DAY_CHONG_REWARD, GC_DAY_CHONG_REWARD_CASE, GC_REWARD_HAS_REWARD,
           GC_REWARD_OVERTIME_HINT);
