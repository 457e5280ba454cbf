#pragma once

#include "net/message/s2c/CleanmissionGCMessage.h"

/// Repeated battles and sweeps: the window of both trees.
struct CleanmissionHandler {
    static void GC_OPEN_CLEAN_MISSION_DLG(const gc::GC_OPEN_CLEAN_MISSION_DLG& message);
    static void GC_DOING_CLEAN_MISSION_DLG(const gc::GC_DOING_CLEAN_MISSION_DLG& message);
    static void GC_STOP_CLEAN_MISSION(const gc::GC_STOP_CLEAN_MISSION& message);
    static void GC_BENIFIT(const gc::GC_BENIFIT& message);
};
