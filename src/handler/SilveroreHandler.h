#pragma once

#include "net/message/s2c/SilveroreGCMessage.h"

/// The trade map: a page of business centres and the window of one. The trade face follows the bus, also while it is
/// hidden.
struct SilveroreHandler {
    static void GC_SHOW_SILVERORE_LIST(const gc::GC_SHOW_SILVERORE_LIST& message);
    static void GC_SHOW_SILVERORE_DLG(const gc::GC_SHOW_SILVERORE_DLG& message);
};
