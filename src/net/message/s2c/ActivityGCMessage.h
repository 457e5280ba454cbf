/*
 * Lays out the messages about activities and the discount festival; `wire` names each message's
 * fields in the order they travel.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/ActivityData.h"

namespace gc {

struct GC_ACTIVITY_LIST {
    std::vector<Ref<ActivityInfoData>> activities;
    void wire(Wire& io) { io(activities); }
};

// Carries a single activity, of the same type as the list's entries.
struct GC_ACTIVITY_UPDATE {
    Ref<ActivityInfoData> activity;
    void wire(Wire& io) { io(activity); }
};

/// The discount festival.
struct GC_DISCOUNTRATE_LIST {
    std::string title;
    std::vector<DiscountRateInfo> entries;
    void wire(Wire& io) { io(title, entries); }
};

}  // namespace gc

GC_DECODER(ActivityGCMessage, GC_ACTIVITY_LIST, GC_ACTIVITY_UPDATE, GC_DISCOUNTRATE_LIST);
