#include "app/Feature.h"
#include "handler/ActivityHandler.h"
#include "handler/AllcomeHandler.h"
#include "model/ActivityModelLocator.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/ActivityCGMessage.h"
#include "net/message/c2s/CommerceactivityCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "view/events/Activity1111Panel.h"
#include "view/events/ActivityListPanel.h"
#include "view/events/CommonActivePanel.h"
#include "view/events/WebCommonActivePresent.h"

// The server's events: their list, the discount festival, the server-wide donation and its reward on the tablet's
// HUD, and the link codes that join an event.

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.panel<ActivityListPanel, WebActivityListPanel>(PANEL_ACTIVITY);
    add.panel<Activity1111Panel, WebActivity1111Panel>(PANEL_1111_ACTIVITY);
    add.panel<CommonActivePanel, WebCommonActivePanel>(PANEL_COMMON_ACTIVE);
}

constexpr LinkManager::Row links[] = {
    {30,
     [](const LinkManager::Arguments& arguments) {
         CommerceactivityCGMessage::CG_CLICK_COMMERCE_ACITVITY(LinkManager::number(arguments, 0));
     }},
    {43,
     [](const LinkManager::Arguments& arguments) {
         ActivityCGMessage::CG_CLICK_ACITVITY(LinkManager::number(arguments, 0));
     }},
};

/// The phone's HUD has no slot for the donation's reward.
Ref<IPrizeButton> makeReward() {
    if (GameConfig::isPhone()) return nullptr;
    return make<WebCommonActivePresent>();
}

void prepareEvents() {
    IPrizeButton::makers[Prize::CommonActive] = {forever, &makeReward};
    if (GameConfig::isPhone())
        ActivityModelLocator::edit(ModelWriter())->listOnly(ActivityModelLocator::openedOnIOSActivityId);
}

void forgetRole(bool anotherRole) {
    ActivityModelLocator::edit(ModelWriter())->clear();
    // The prize of the server-wide event waited for the last role; the same role keeps it.
    if (anotherRole) PlayerDataLocator::edit(ModelWriter())->commonActivePresent = 0;
}

const Feature events{"events",
                     {
                         .screens = &addScreens,
                         .messages =
                             [](const MessageRows& add) {
                                 add.family<ActivityGCMessage, ActivityHandler>();
                                 add.family<AllcomeGCMessage, AllcomeHandler>();
                             },
                         .links = links,
                         .prepare = &prepareEvents,
                         .forgetRole = &forgetRole,
                     }};

}  // namespace
