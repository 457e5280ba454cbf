#pragma once

#include "net/message/s2c/GuidenewGCMessage.h"

/// The tutorial of the phone.
struct GuidenewHandler {
    static void GC_GUIDE_NEW_FINISHED_GUIDE_LIST(const gc::GC_GUIDE_NEW_FINISHED_GUIDE_LIST& message);
    static void GC_GUIDE_NEW_ADD_FINISHED_GUIDE(const gc::GC_GUIDE_NEW_ADD_FINISHED_GUIDE& message);
    static void GC_GUIDE_NEW_SHOW_GUIDE(const gc::GC_GUIDE_NEW_SHOW_GUIDE& message);
    static void GC_GUIDE_NEW_SHOW_STAR_TIPS(const gc::GC_GUIDE_NEW_SHOW_STAR_TIPS& message);

    // The client does not act on these.
    static void GC_GUIDE_NEW_SHOW_TOUR_GUIDE(const gc::GC_GUIDE_NEW_SHOW_TOUR_GUIDE&) {}
};
