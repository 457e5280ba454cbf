/*
 * Defines the messages that list finished guides and start new ones, with the steps sent as typed
 * objects. Both finished-guide bodies read OpenedFuncInfoData through `wireFinishedGuide` instead
 * of its default layout, through `each` for a list and `form` for a single object.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/GuideStepInfoData.h"
#include "net/message/data/HudData.h"
#include "net/message/data/TourGuideData.h"

namespace gc {

struct GC_FINISHED_GUIDE_LIST {
    std::vector<Ref<OpenedFuncInfoData>> functions;
    void wire(Wire& io) { io(each(functions, &OpenedFuncInfoData::wireFinishedGuide)); }
};

struct GC_ADD_FINISHED_GUIDE {
    Ref<OpenedFuncInfoData> function;
    void wire(Wire& io) { io(form(function, &OpenedFuncInfoData::wireFinishedGuide)); }
};

struct GC_SHOW_GUIDE {
    s16 tourGuideId = 0, guideTypeId = 0;
    std::vector<Ref<GuideStepInfoData>> steps;
    void wire(Wire& io) { io(tourGuideId, guideTypeId, steps); }
};

// Adds nothing to TourGuideData, whose `wire` it inherits; the separate type only gives the
// message its identity.
struct GC_SHOW_TOUR_GUIDE : TourGuideData {};

/// Asks for the advice prompt after the next battle.
struct GC_SHOW_STAR_TIPS : EmptyBody {};

}  // namespace gc

GC_DECODER(GuideGCMessage, GC_FINISHED_GUIDE_LIST, GC_ADD_FINISHED_GUIDE, GC_SHOW_GUIDE, GC_SHOW_TOUR_GUIDE,
           GC_SHOW_STAR_TIPS);
