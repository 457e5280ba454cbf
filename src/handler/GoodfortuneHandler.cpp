#include "handler/GoodfortuneHandler.h"

#include "shell/events/DiceEvents.h"
#include "view/common/frame/Screens.h"

void GoodfortuneHandler::GC_GOOD_FORTUNE_PANNEL(const gc::GC_GOOD_FORTUNE_PANNEL& message) {
    Screens::open(PanelType::PANEL_COMMERCE_TREASURES, {.forward = false, .immediate = true});
    NResponder::dispatch(ApplicationCMD::CHAMBER_DICE, message);
}
