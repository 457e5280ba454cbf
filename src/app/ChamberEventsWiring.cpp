/*
 * Joins five windows, four message families and one upper-bar button into a single feature. The
 * button asks the server for the activity list and shows no window itself. The other windows have
 * no button or link here.
 */
#include "app/Feature.h"
#include "handler/CommerceactivityHandler.h"
#include "handler/CommercemeetingHandler.h"
#include "handler/CommercequestHandler.h"
#include "handler/FeedcatHandler.h"
#include "net/message/c2s/CommerceactivityCGMessage.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/chamberevents/CommerceActivityListPanel.h"
#include "view/chamberevents/CommerceTaskHelpOtherPanel.h"
#include "view/chamberevents/CommerceTaskPanel.h"
#include "view/chamberevents/CommerceWeiYangPanel.h"
#include "view/chamberevents/TradeCongress.h"

// The chamber's events: their list, the daily quest and its help, the fortune cat and the trade congress.

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    // The first type serves the phone and the second the tablet; both are looked up by the same
    // PanelType, so code that shows a window need not know which is in use.
    add.panel<CommerceActivityListPanel, WebCommerceActivityListPanel>(PANEL_COMMERCE_ACTIVITY);
    add.panel<CommerceTaskPanel, WebCommerceTaskPanel>(PANEL_GUILD_TASK);
    add.panel<CommerceTaskHelpOtherPanel, WebCommerceTaskHelpOtherPanel>(PANEL_GUILD_TASK_HELP);
    add.panel<CommerceWeiYangPanel, WebCommerceWeiYangPanel>(PANEL_COMMERCE_ACTIVITY_SHANG_XIANG);
    add.panel<TradeCongress, WebTradeCongress>(PANEL_TRADECONGRESS);
}

// The families are separate, so a handler must be paired with its own GC message type; quest,
// activity list, meeting and cat do not share one.
void addMessages(const MessageRows& add) {
    add.family<CommercequestGCMessage, CommercequestHandler>();
    add.family<CommerceactivityGCMessage, CommerceactivityHandler>();
    add.family<CommercemeetingGCMessage, CommercemeetingHandler>();
    add.family<FeedcatGCMessage, FeedcatHandler>();
}

// The guide trait is set on this row; the request goes through CommerceactivityCGMessage, whose
// answers belong to CommerceactivityHandler above.
constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::COMMERCE_ACTIVITY,
     .index = 25,
     .phoneSkin = "ipadMainSceneTradeCongressButton",
     .tabletSkin = "webMainSceneCommerceButton",
     .traits = FunctionRow::guide,
     .open = &Doors::request<&CommerceactivityCGMessage::CG_COMMERCE_ACTIVITY_LIST>},
};

const Feature chamberevents{"chamberevents",
                            {.screens = &addScreens, .functions = functions, .messages = &addMessages}};

}  // namespace
