/*
 * Declares the static handler that forwards announcements to the bus.
 */
#pragma once

#include "net/message/s2c/AnnouncementGCMessage.h"

/// The notice board.
struct AnnouncementHandler {
    static void GC_ANNOUNCEMENT_PANNEL(const gc::GC_ANNOUNCEMENT_PANNEL& message);
};
