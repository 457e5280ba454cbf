#include "app/Feature.h"
#include "handler/CommerceactivityHandler.h"
#include "handler/CommercemeetingHandler.h"
#include "handler/CommercequestHandler.h"
#include "handler/FeedcatHandler.h"
#include "view/chamberevents/CommerceActivityListPanel.h"
#include "view/chamberevents/CommerceTaskHelpOtherPanel.h"
#include "view/chamberevents/CommerceTaskPanel.h"
#include "view/chamberevents/CommerceWeiYangPanel.h"
#include "view/chamberevents/TradeCongress.h"

// The chamber's events: their list, the daily quest and its help, the fortune cat and the trade congress.

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.panel<CommerceActivityListPanel, WebCommerceActivityListPanel>(PANEL_COMMERCE_ACTIVITY);
    add.panel<CommerceTaskPanel, WebCommerceTaskPanel>(PANEL_GUILD_TASK);
    add.panel<CommerceTaskHelpOtherPanel, WebCommerceTaskHelpOtherPanel>(PANEL_GUILD_TASK_HELP);
    add.panel<CommerceWeiYangPanel, WebCommerceWeiYangPanel>(PANEL_COMMERCE_ACTIVITY_SHANG_XIANG);
    add.panel<TradeCongress, WebTradeCongress>(PANEL_TRADECONGRESS);
}

void addMessages(const MessageRows& add) {
    add.family<CommercequestGCMessage, CommercequestHandler>();
    add.family<CommerceactivityGCMessage, CommerceactivityHandler>();
    add.family<CommercemeetingGCMessage, CommercemeetingHandler>();
    add.family<FeedcatGCMessage, FeedcatHandler>();
}

const Feature chamberevents{"chamberevents", {.screens = &addScreens, .messages = &addMessages}};

}  // namespace
