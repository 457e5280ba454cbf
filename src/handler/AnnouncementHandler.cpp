/*
 * Passes the announcements on to the bus as `ANNOUNCEMENTS` and stores nothing.
 */
#include "handler/AnnouncementHandler.h"

#include "shell/events/SettingsEvents.h"

void AnnouncementHandler::GC_ANNOUNCEMENT_PANNEL(const gc::GC_ANNOUNCEMENT_PANNEL& message) {
    NResponder::dispatch(ApplicationCMD::ANNOUNCEMENTS, message.announcements);
}
