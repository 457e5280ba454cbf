#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/ChamberEventData.h"

namespace gc {

struct GC_FEED_CAT_PANNEL_CONTENT {
    s32 level = 0, exp = 0, expMax = 0, iconId = 0, unusedValue = 0;
    std::vector<std::string> records;  // mark-up
    std::vector<CatFoodInfoData> foods;
    void wire(Wire& io) { io(level, exp, expMax, iconId, unusedValue, records, foods); }
};

/// The player's blessing from the cat.
struct GC_HUMAN_BENIFIT {
    s32 type = 0, level = 0;
    s32 effect = 0;  // per cent
    s32 num = 0;     // blessings left
    void wire(Wire& io) { io(type, level, effect, num); }
};

}  // namespace gc

GC_DECODER(FeedcatGCMessage, GC_FEED_CAT_PANNEL_CONTENT, GC_HUMAN_BENIFIT);
