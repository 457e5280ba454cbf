/*
 * Forwards each district message whole, under a command of its own. No copy is kept and no screen
 * is opened here, so the listeners have to hold what they need.
 */
#include "handler/DistrictHandler.h"

#include "shell/NResponder.h"
#include "shell/events/MapEvents.h"

void DistrictHandler::GC_SHOW_DISTRICT(const gc::GC_SHOW_DISTRICT& message) {
    NResponder::dispatch(ApplicationCMD::ZONE_MAP_INFO, message);
}

void DistrictHandler::GC_SHOW_CITY_DLG(const gc::GC_SHOW_CITY_DLG& message) {
    NResponder::dispatch(ApplicationCMD::ZONE_MAP_CITY_INFO, message);
}

void DistrictHandler::GC_DISTRICT_UPDATE_LOG(const gc::GC_DISTRICT_UPDATE_LOG& message) {
    NResponder::dispatch(ApplicationCMD::ZONE_MAP_CITY_LOG_INFO, message);
}
