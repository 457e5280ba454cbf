/*
 * Hands the gift to the screen that the door returns, and sends the log lines and the button's
 * status over the bus without storing them.
 */
#include "handler/FirstrechargeHandler.h"

#include "shell/events/HudEvents.h"
#include "shell/events/RewardEvents.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"
#include "view/recharge/IFirstRecharge.h"

/// The phone's face slides in, the tablet's window opens; either takes the gift.
void FirstrechargeHandler::GC_FIRST_RECHARGE(const gc::GC_FIRST_RECHARGE& message) {
    // If the door returns no screen, the state and the items are dropped.
    if (const auto gift = Doors::shown<IFirstRecharge>(PanelType::PANEL_FIRST_RECHARGE, Opening::answered()))
        gift->setItemData(message.state, message.items);
}

void FirstrechargeHandler::GC_FIRST_RECHARGE_LOG_LIST(const gc::GC_FIRST_RECHARGE_LOG_LIST& message) {
    NResponder::dispatch(ApplicationCMD::FIRST_RECHARGE_LOG_LIST_SHOW, message.lines);
}

// The status goes on unchanged; the listener decides how it shows.
void FirstrechargeHandler::GC_FIRST_RECHARGE_STATUS(const gc::GC_FIRST_RECHARGE_STATUS& message) {
    NResponder::dispatch(ApplicationCMD::MAIN_SCENE_BUTTON_FIRSTRECHARGE_EFFECT, message.status);
}
