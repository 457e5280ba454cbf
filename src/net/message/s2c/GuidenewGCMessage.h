/*
 * Defines a second set of guide messages beside those of GuideGCMessage. Here OpenedFuncInfoData
 * is read in its default layout, and the steps come as one JSON text.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/HudData.h"
#include "net/message/data/TourGuideData.h"

namespace gc {

struct GC_GUIDE_NEW_FINISHED_GUIDE_LIST {
    std::vector<Ref<OpenedFuncInfoData>> functions;
    void wire(Wire& io) { io(functions); }
};

struct GC_GUIDE_NEW_ADD_FINISHED_GUIDE {
    Ref<OpenedFuncInfoData> function;
    void wire(Wire& io) { io(function); }
};

struct GC_GUIDE_NEW_SHOW_GUIDE {
    s16 tourGuideId = 0, guideTypeId = 0;
    // Decoding only stores the text, so malformed JSON does not show until the steps are parsed.
    std::string steps;  // JSON, for `GuideStepInfoDataNew::parseGuide`
    void wire(Wire& io) { io(tourGuideId, guideTypeId, steps); }
};

struct GC_GUIDE_NEW_SHOW_TOUR_GUIDE : TourGuideData {};

/// Asks for the advice prompt after the next battle.
struct GC_GUIDE_NEW_SHOW_STAR_TIPS : EmptyBody {};

}  // namespace gc

GC_DECODER(GuidenewGCMessage, GC_GUIDE_NEW_FINISHED_GUIDE_LIST, GC_GUIDE_NEW_ADD_FINISHED_GUIDE,
           GC_GUIDE_NEW_SHOW_GUIDE, GC_GUIDE_NEW_SHOW_TOUR_GUIDE, GC_GUIDE_NEW_SHOW_STAR_TIPS);
