#pragma once

#include "net/message/s2c/EscortGCMessage.h"

/// The escort convoys: the scene and the set-up window go into `HuHangModelLocator`, whose signals the lane and the
/// window follow; what no model keeps goes on the bus.
struct EscortHandler {
    static void GC_ESCORT_SCENE_INFO(const gc::GC_ESCORT_SCENE_INFO& message);
    static void GC_SHOW_ESCORT_DIALOG(const gc::GC_SHOW_ESCORT_DIALOG& message);
    static void GC_ADD_ESCORT_LOGS(const gc::GC_ADD_ESCORT_LOGS& message);
    static void GC_SHOW_ESCORT_INVITE_DIALOG(const gc::GC_SHOW_ESCORT_INVITE_DIALOG& message);
    static void GC_SHOW_ESCORTOR_DETAIL_INFO(const gc::GC_SHOW_ESCORTOR_DETAIL_INFO& message);
    static void GC_REFUSE_INVITE(const gc::GC_REFUSE_INVITE& message);
    static void GC_ESCORT_ENCOURAGE(const gc::GC_ESCORT_ENCOURAGE& message);
    static void GC_ESCORT_SCENE_BUFF_SATELLITE(const gc::GC_ESCORT_SCENE_BUFF_SATELLITE& message);
    static void GC_ESCORT_SPEEDUP_RESULT(const gc::GC_ESCORT_SPEEDUP_RESULT& message);
    static void GC_ESCORT_SPEEDUP_TIPS(const gc::GC_ESCORT_SPEEDUP_TIPS& message);
    static void GC_ESCORT_OPEN_SATELLITE_TIPS(const gc::GC_ESCORT_OPEN_SATELLITE_TIPS& message);
    static void GC_ESCORT_PRIZE_ADD_TIME_PERIOD_HINT(const gc::GC_ESCORT_PRIZE_ADD_TIME_PERIOD_HINT& message);
    static void GC_ESCORT_PRIZE_ADD_RATE_HINT(const gc::GC_ESCORT_PRIZE_ADD_RATE_HINT& message);
};
