#pragma once

#include "net/message/s2c/SiliconvalleyroadGCMessage.h"

/// The gate challenge: the map of five gates and the duel at one of them. The same screens serve both trees.
struct SiliconvalleyroadHandler {
    static void GC_SVROAD_PANEL(const gc::GC_SVROAD_PANEL& message);
    static void GC_SVROAD_GATE_PANEL(const gc::GC_SVROAD_GATE_PANEL& message);
    static void GC_SVROAD_GAME_RESULT(const gc::GC_SVROAD_GAME_RESULT& message);
    static void GC_GATEPANEL_EXIT(const gc::GC_GATEPANEL_EXIT& message);
    static void GC_REPLY_CLIENT(const gc::GC_REPLY_CLIENT& message);
};
