/*
 * Hands the donation event's state to its window, and keeps the reward flag in the player's data
 * for the HUD. The state itself is not stored.
 */
#include "handler/AllcomeHandler.h"

#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "shell/NResponder.h"
#include "shell/events/HudEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/events/ICommonActivePanel.h"

void AllcomeHandler::GC_ALL_COME_PANNEL(const gc::GC_ALL_COME_PANNEL& message) {
    if (const auto donation = Doors::shown<ICommonActivePanel>(PanelType::PANEL_COMMON_ACTIVE))
        donation->showData(message);
}

/// The tablet's HUD shows its reward button while the value is not 0.
void AllcomeHandler::GC_ALL_COME_PRIZE(const gc::GC_ALL_COME_PRIZE& message) {
    // Written before the dispatch, because the signal carries no value and listeners must read the
    // flag.
    PlayerDataLocator::edit(ModelWriter())->commonActivePresent = message.hasReward;
    NResponder::dispatch(ApplicationCMD::COMMON_ACTIVE_PRESENT);
}
