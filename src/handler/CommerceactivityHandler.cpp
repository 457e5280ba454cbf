#include "handler/CommerceactivityHandler.h"

#include "model/CommerceActivityModelLocator.h"
#include "model/ModelWriter.h"
#include "view/chamberevents/ICommerceActivityListPanel.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

/// Every list brings the window up, also after the player closed it.
void CommerceactivityHandler::GC_COMMERCE_ACTIVITY_LIST(const gc::GC_COMMERCE_ACTIVITY_LIST& message) {
    CommerceActivityModelLocator::edit(ModelWriter())->setActivityArray(message.activities);
    if (const auto list = Doors::shown<ICommerceActivityListPanel>(PanelType::PANEL_COMMERCE_ACTIVITY)) list->setData();
}
