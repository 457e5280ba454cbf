/*
 * Defines one message, which delivers a list of commerce activities, and names it for the decoder.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/ChamberEventData.h"

namespace gc {

struct GC_COMMERCE_ACTIVITY_LIST {
    std::vector<CommerceActivityInfoDetailData> activities;
    void wire(Wire& io) { io(activities); }
};

}  // namespace gc

GC_DECODER(CommerceactivityGCMessage, GC_COMMERCE_ACTIVITY_LIST);
