/*
 * Forwards three world map messages to the bus unchanged. No screen is opened and nothing is
 * stored, so listeners have to be in place when a message comes.
 */
#include "handler/SceneHandler.h"

#include "shell/NResponder.h"
#include "shell/events/MapEvents.h"

void SceneHandler::GC_SHOW_SCENE_LIST(const gc::GC_SHOW_SCENE_LIST& message) {
    NResponder::dispatch(ApplicationCMD::WORLD_MAP_LIST_INFO, message);
}

void SceneHandler::GC_SHOW_CITY_SCENE_DLG(const gc::GC_SHOW_CITY_SCENE_DLG& message) {
    NResponder::dispatch(ApplicationCMD::WORLD_MAP_POINT_INFO, message);
}

void SceneHandler::GC_SHOW_SCENE_LIST_PAGEING(const gc::GC_SHOW_SCENE_LIST_PAGEING& message) {
    NResponder::dispatch(ApplicationCMD::SEC_WORLD_MAP_LIST_INFO, message);
}
