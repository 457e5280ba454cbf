#pragma once

#include "net/message/s2c/GuideGCMessage.h"

/// The tutorial of the tablet and the web.
struct GuideHandler {
    static void GC_FINISHED_GUIDE_LIST(const gc::GC_FINISHED_GUIDE_LIST& message);
    static void GC_ADD_FINISHED_GUIDE(const gc::GC_ADD_FINISHED_GUIDE& message);
    static void GC_SHOW_GUIDE(const gc::GC_SHOW_GUIDE& message);
    static void GC_SHOW_STAR_TIPS(const gc::GC_SHOW_STAR_TIPS& message);

    // The client does not act on these.
    static void GC_SHOW_TOUR_GUIDE(const gc::GC_SHOW_TOUR_GUIDE&) {}
};
