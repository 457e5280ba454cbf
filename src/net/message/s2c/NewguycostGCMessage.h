/*
 * Decodes a single message that carries a day number, an introduction and the list of cost
 * entries, in that order.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/SpendingData.h"

namespace gc {

/// The spending guide.
struct GC_NEW_GUY_COST_PANEL {
    s32 day = 0;
    std::string introduction;  // mark-up
    std::vector<CostInfoData> entries;
    void wire(Wire& io) { io(day, introduction, entries); }
};

}  // namespace gc

GC_DECODER(NewguycostGCMessage, GC_NEW_GUY_COST_PANEL);
