/*
 * Hands the feeding data to the cat's window and keeps the blessing in the player's model, without
 * a signal that it changed.
 */
#include "handler/FeedcatHandler.h"

#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "view/chamberevents/ICommerceWeiYangPanel.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

void FeedcatHandler::GC_FEED_CAT_PANNEL_CONTENT(const gc::GC_FEED_CAT_PANNEL_CONTENT& message) {
    if (const auto cat = Doors::shown<ICommerceWeiYangPanel>(PanelType::PANEL_COMMERCE_ACTIVITY_SHANG_XIANG))
        cat->setData(message);
}

/// The campaign maps show it when they show.
void FeedcatHandler::GC_HUMAN_BENIFIT(const gc::GC_HUMAN_BENIFIT& message) {
    // Builds a whole new value, so no field of an earlier blessing stays behind.
    PlayerDataLocator::edit(ModelWriter())->zhuFuMessage =
        ZhuFuMessage{.type = message.type, .level = message.level, .effect = message.effect, .num = message.num};
}
