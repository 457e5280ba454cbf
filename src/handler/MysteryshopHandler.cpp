#include "handler/MysteryshopHandler.h"

#include "shell/events/MallEvents.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"

/// Opens the screen unless it is shown, and then hands it the offer: a shown screen is only filled again.
void MysteryshopHandler::GC_MYSTERY_SHOP_PANNEL(const gc::GC_MYSTERY_SHOP_PANNEL& message) {
    Doors::open(PanelType::PANEL_MYSTICAL_SHOP, Opening::answered(Opening::Move::JumpOn));
    NResponder::dispatch(ApplicationCMD::MYSTERY_SHOP_OFFER, message);
}
