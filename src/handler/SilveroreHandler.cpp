/*
 * Forwards both trade map messages unchanged over NResponder; it opens no screen and stores
 * nothing itself.
 */
#include "handler/SilveroreHandler.h"

#include "shell/NResponder.h"
#include "shell/events/MapEvents.h"

void SilveroreHandler::GC_SHOW_SILVERORE_LIST(const gc::GC_SHOW_SILVERORE_LIST& message) {
    NResponder::dispatch(ApplicationCMD::TRADE_MAP_INFO, message);
}

void SilveroreHandler::GC_SHOW_SILVERORE_DLG(const gc::GC_SHOW_SILVERORE_DLG& message) {
    NResponder::dispatch(ApplicationCMD::TRADE_MAP_CITY_INFO, message);
}
