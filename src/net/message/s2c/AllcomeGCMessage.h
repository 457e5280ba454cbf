#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/ChamberEventData.h"

namespace gc {

/// The server-wide donation event.
struct GC_ALL_COME_PANNEL {
    s32 activityId = 0;
    std::string title, buttonLabel;
    s32 figureId = 0, backgroundId = 0, level = 0, maxProgress = 0, progress = 0;
    s32 cdTime = 0;            // milliseconds
    std::string floatingText;  // over the start button; empty for none
    s32 gained = 0;            // the donation just made
    std::string effectName;
    std::vector<CommerInfo> contributors;
    void wire(Wire& io) {
        io(activityId, title, buttonLabel, figureId, backgroundId, level, maxProgress, progress, cdTime, floatingText,
           gained, effectName, contributors);
    }
};

struct GC_ALL_COME_PRIZE {
    s32 hasReward = 0;
    void wire(Wire& io) { io(hasReward); }
};

}  // namespace gc

GC_DECODER(AllcomeGCMessage, GC_ALL_COME_PANNEL, GC_ALL_COME_PRIZE);
