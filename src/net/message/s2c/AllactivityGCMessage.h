#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/RechargeData.h"

namespace gc {

/// The tabs of the event window; none closes it.
struct GC_ALL_ACTIVITY_LIST {
    std::vector<AllActivityInfoList> activities;
    void wire(Wire& io) { io(activities); }
};

struct GC_ALL_ACTIVITY_PRIZE_NUM_UPDATE {
    s32 activityId = 0, prizeNum = 0;
    void wire(Wire& io) { io(activityId, prizeNum); }
};

/// The page of the recharge return or of the consumption return.
struct ReturnEventPage {
    std::string timeText, introduction;  // mark-up
    s32 progress = 0, maxProgress = 0;   // diamonds recharged or spent today
    std::vector<Ref<ActivityChargeBondPrizeInfoList>> tiers;
    void wire(Wire& io) { io(timeText, introduction, progress, maxProgress, tiers); }
};

struct GC_ACTIVITY_CHARGE_PRIZE : ReturnEventPage {};

struct GC_ACTIVITY_CONSUME_PRIZE : ReturnEventPage {};

/// The new state of one of its tiers.
struct ReturnTierUpdate {
    s32 prizeId = 0, prizeButtonType = 0;
    void wire(Wire& io) { io(prizeId, prizeButtonType); }
};

struct GC_ACTIVITY_CHARGE_PRIZE_UPDATE : ReturnTierUpdate {};

struct GC_ACTIVITY_CONSUME_PRIZE_UPDATE : ReturnTierUpdate {};

/// The score exchange.
struct GC_ACTIVITY_SCORE_PRIZE {
    std::string timeText, introduction;
    std::vector<ActivityChargeBondPrizeScoreInfoList> prizes;
    void wire(Wire& io) { io(timeText, introduction, prizes); }
};

struct GC_ACTIVITY_SCORE_PRIZE_UPDATE {
    s32 changed = 0;  // 1 redraws the prizes
    void wire(Wire& io) { io(changed); }
};

/// The score lottery.
struct GC_ACTIVITY_SCORE_LOTTERY_PRIZE {
    std::string timeText, introduction;
    s32 scorePerDraw = 0;
    std::vector<ActivityChargeBondPrizeScoreLotteryInfoList> prizes;
    void wire(Wire& io) { io(timeText, introduction, scorePerDraw, prizes); }
};

/// The result of a draw.
struct GC_ACTIVITY_SCORE_LOTTERY_PRIZE_UPDATE {
    s32 prizeId = 0, unusedValue = 0;
    std::string prompt;  // shown when the wheel stops
    void wire(Wire& io) { io(prizeId, unusedValue, prompt); }
};

struct GC_ACTIVITY_ALL_PRIZE {
    s32 hasReward = 0;  // not 0 shows the HUD's present button
    s32 unusedValue = 0;
    void wire(Wire& io) { io(hasReward, unusedValue); }
};

/// The list of events has changed.
struct GC_ACTIVITY_ALL_CHANGE : EmptyBody {};

/// The count on the HUD's event button.
struct GC_FUNC_SHOW_NUM_EFFECT {
    s32 unusedValue = 0, count = 0;
    void wire(Wire& io) { io(unusedValue, count); }
};

}  // namespace gc

GC_DECODER(AllactivityGCMessage, GC_ALL_ACTIVITY_LIST, GC_ALL_ACTIVITY_PRIZE_NUM_UPDATE, GC_ACTIVITY_CHARGE_PRIZE,
           GC_ACTIVITY_CONSUME_PRIZE, GC_ACTIVITY_CHARGE_PRIZE_UPDATE, GC_ACTIVITY_CONSUME_PRIZE_UPDATE,
           GC_ACTIVITY_SCORE_PRIZE, GC_ACTIVITY_SCORE_PRIZE_UPDATE, GC_ACTIVITY_SCORE_LOTTERY_PRIZE,
           GC_ACTIVITY_SCORE_LOTTERY_PRIZE_UPDATE, GC_ACTIVITY_ALL_PRIZE, GC_ACTIVITY_ALL_CHANGE,
           GC_FUNC_SHOW_NUM_EFFECT);
