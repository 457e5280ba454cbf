/*
 * Takes the server's activity messages. The list and the single update are written to the activity
 * model first and announced on the bus after that, so listeners that read the model find the new
 * state. The discount offers skip the model and go straight to their panel.
 */
#include "handler/ActivityHandler.h"

#include "model/ActivityModelLocator.h"
#include "model/ModelWriter.h"
#include "shell/NResponder.h"
#include "shell/events/ActivityEvents.h"
#include "shell/events/HudEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/events/IActivity1111Panel.h"

/// The HUD's events button glows while an event is open; the event list, when it is the current window, redraws.
void ActivityHandler::GC_ACTIVITY_LIST(const gc::GC_ACTIVITY_LIST& message) {
    ActivityModelLocator::edit(ModelWriter())->setActivityArray(message.activities);
    NResponder::dispatch(ApplicationCMD::MAIN_SCENE_BUTTON_EFFECT);
}

void ActivityHandler::GC_ACTIVITY_UPDATE(const gc::GC_ACTIVITY_UPDATE& message) {
    // An update without an activity changes nothing and announces nothing.
    if (!message.activity) return;
    ActivityModelLocator::edit(ModelWriter())->updateOneActivity(message.activity);
    NResponder::dispatch(ApplicationCMD::ACTIVITY_CHANGED, message.activity->activityId, message.activity->state);
    NResponder::dispatch(ApplicationCMD::MAIN_SCENE_BUTTON_EFFECT);
}

void ActivityHandler::GC_DISCOUNTRATE_LIST(const gc::GC_DISCOUNTRATE_LIST& message) {
    // The offers are dropped when the panel is not shown, since nothing here keeps them for later.
    if (const auto offers = Doors::shown<IActivity1111Panel>(PanelType::PANEL_1111_ACTIVITY))
        offers->setData(message.title, message.entries);
}
