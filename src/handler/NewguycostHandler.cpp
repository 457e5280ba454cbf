#include "handler/NewguycostHandler.h"

#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/recharge/IConsumeGuidePanel.h"

/// Opens the guide, or fills the one that shows anew.
void NewguycostHandler::GC_NEW_GUY_COST_PANEL(const gc::GC_NEW_GUY_COST_PANEL& message) {
    if (const auto guide = Doors::shown<IConsumeGuidePanel>(PanelType::PANEL_CONSUME_GUIDE)) guide->setData(message);
}
