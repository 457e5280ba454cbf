/*
 * Opens the personal dice window and feeds it over the bus.
 */
#include "handler/FortuneHandler.h"

#include "shell/events/DiceEvents.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"

void FortuneHandler::GC_OPEN_FORTUNE_PANEL(const gc::GC_OPEN_FORTUNE_PANEL& message) {
    // Opened before the dispatch, so that the window can be listening when its data goes out.
    Doors::open(PanelType::PANEL_PERSONAL_TREASURES, Opening::answered(Opening::Move::JumpBack));
    NResponder::dispatch(ApplicationCMD::PERSONAL_DICE, message);
}

void FortuneHandler::GC_FORTUNE_ROLL_DICE(const gc::GC_FORTUNE_ROLL_DICE& message) {
    NResponder::dispatch(ApplicationCMD::PERSONAL_DICE_RESULT, message);
}
