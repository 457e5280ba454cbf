#pragma once

#include "net/message/s2c/SceneGCMessage.h"

/// The cities of the world map and the window of one. The world map's faces follow the bus.
struct SceneHandler {
    static void GC_SHOW_SCENE_LIST(const gc::GC_SHOW_SCENE_LIST& message);
    static void GC_SHOW_CITY_SCENE_DLG(const gc::GC_SHOW_CITY_SCENE_DLG& message);
    static void GC_SHOW_SCENE_LIST_PAGEING(const gc::GC_SHOW_SCENE_LIST_PAGEING& message);
};
