#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/ChamberEventData.h"

namespace gc {

/// The seats of the trade congress.
struct GC_COMMERCEMEETING_LIST {
    std::vector<CommerceMeetingMemberData> members;
    s32 membersNeeded = 0;
    s32 emptySeatButton = 0;  // 0 call, 1 join, else none
    void wire(Wire& io) { io(members, membersNeeded, emptySeatButton); }
};

struct GC_FINISH_COMMERCEMEETING {
    s32 reputation = 0;
    void wire(Wire& io) { io(reputation); }
};

}  // namespace gc

GC_DECODER(CommercemeetingGCMessage, GC_COMMERCEMEETING_LIST, GC_FINISH_COMMERCEMEETING);
