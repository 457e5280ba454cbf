/*
 * Opens the chamber's dice window, then sends its data over the bus.
 */
#include "handler/GoodfortuneHandler.h"

#include "shell/events/DiceEvents.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"

void GoodfortuneHandler::GC_GOOD_FORTUNE_PANNEL(const gc::GC_GOOD_FORTUNE_PANNEL& message) {
    // The window has to come first to hear the signal.
    Doors::open(PanelType::PANEL_COMMERCE_TREASURES, Opening::answered(Opening::Move::JumpBack));
    NResponder::dispatch(ApplicationCMD::CHAMBER_DICE, message);
}
