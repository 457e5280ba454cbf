#pragma once

#include "net/message/s2c/MissionGCMessage.h"

/// The campaign maps, normal and elite. The map faces hear of the maps and stages through the bus.
struct MissionHandler {
    static void GC_ENTER_MISSION_STAGE(const gc::GC_ENTER_MISSION_STAGE& message);
    static void GC_MISSION_ENEMY_INFO(const gc::GC_MISSION_ENEMY_INFO& message);
    static void GC_MISSION_TIPS_INFO(const gc::GC_MISSION_TIPS_INFO& message);
    static void GC_GET_ROUTE(const gc::GC_GET_ROUTE& message);
    static void GC_MISSION_BENIFIT(const gc::GC_MISSION_BENIFIT&) {}
    static void GC_ENTER_MISSION_STAGE_FUNC(const gc::GC_ENTER_MISSION_STAGE_FUNC& message);
    static void GC_MISSION_DRAW_NUM(const gc::GC_MISSION_DRAW_NUM& message);
};
