/*
 * Shows the jewel union's answers. The alliance and the stone offers are set directly on their
 * panels, which are asked for by type and may be absent, while a battle is only announced.
 */
#include "handler/JewelryallanceHandler.h"

#include "shell/events/GemEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"
#include "view/contracts/IJewelUnion.h"
#include "view/gems/IReceiveYuanShiPanel.h"

void JewelryallanceHandler::GC_OPEN_JEWELRYALLIANCE(const gc::GC_OPEN_JEWELRYALLIANCE& message) {
    // Asked for as an answered opening, since the data is already here and is set on the next
    // line.
    if (const auto screen = Doors::shown<IJewelUnion>(PanelType::PANEL_JEWEL_UNION, Opening::answered()))
        screen->showCurrentInfo(message);
}

void JewelryallanceHandler::GC_JEWELRYALLIANCE_BATTLE(const gc::GC_JEWELRYALLIANCE_BATTLE& message) {
    // Opens no window by itself, so the battle reaches only those who listen.
    NResponder::dispatch(ApplicationCMD::JEWEL_UNION_BATTLE, message);
}

void JewelryallanceHandler::GC_JEWELRYALLIANCE_ACTIVITY_PICKUPSTONE_PANAL(
    const gc::GC_JEWELRYALLIANCE_ACTIVITY_PICKUPSTONE_PANAL& message) {
    const auto panel = Doors::shown<IReceiveYuanShiPanel>(PanelType::PANEL_RECEIVE_GEM_YUANSHI);
    if (panel) panel->setData(message.offers);
}
