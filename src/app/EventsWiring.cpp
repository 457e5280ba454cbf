#include "app/Feature.h"
#include "components/Pick.h"
#include "handler/ActivityHandler.h"
#include "handler/AllcomeHandler.h"
#include "model/ActivityModelLocator.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/ActivityCGMessage.h"
#include "net/message/c2s/CommerceactivityCGMessage.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/common/links/Doors.h"
#include "view/contracts/IActivityPanel.h"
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
    {.code = 30,
     .follow =
         [](const LinkManager::Arguments& arguments) {
             CommerceactivityCGMessage::CG_CLICK_COMMERCE_ACITVITY(LinkManager::number(arguments, 0));
         }},
    {.code = 43,
     .follow =
         [](const LinkManager::Arguments& arguments) {
             ActivityCGMessage::CG_CLICK_ACITVITY(LinkManager::number(arguments, 0));
         }},
};

/// The phone's list fills from the model as it opens, the tablet's waits for the answer; the phone lists only the
/// events that it opens.
struct Look {
    void (*fill)(IActivityPanel& panel);
    void (*limitList)();
};
constexpr Look phoneLook{
    .fill = [](IActivityPanel& panel) { panel.setData(); },
    .limitList =
        [] { ActivityModelLocator::edit(ModelWriter())->listOnly(ActivityModelLocator::openedOnIOSActivityId); }};
constexpr Look tabletLook{.fill = [](IActivityPanel&) {}, .limitList = [] {}};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

void prepareEvents() {
    // The phone's HUD has no slot for the donation's reward.
    IPrizeButton::makers[Prize::CommonActive] = {forever, &made<IPrizeButton, void, WebCommonActivePresent>};
    look().limitList();
}

void forgetRole(bool anotherRole) {
    ActivityModelLocator::edit(ModelWriter())->clear();
    // The prize of the server-wide event waited for the last role; the same role keeps it.
    if (anotherRole) PlayerDataLocator::edit(ModelWriter())->commonActivePresent = 0;
}

void openEvents(const Opening& opening) {
    ActivityCGMessage::CG_ACTIVITY_LIST();
    if (const auto panel = Doors::shown<IActivityPanel>(PanelType::PANEL_ACTIVITY, opening)) look().fill(*panel);
}

constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::ACTIVITY,
     .index = 22,
     .phoneSkin = "ipadMainSceneActivityButton",
     .tabletSkin = "webMainSceneActivityButton",
     .traits = FunctionRow::guide,
     .open = &openEvents},
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::ACTIVITY_1111,
     .index = 47,
     .phoneSkin = "ipadMainsceneActivityZheKou",
     .tabletSkin = "webMainsceneZhekou",
     .open = &Doors::request<&ActivityCGMessage::CG_DISCOUNTRATE_LIST>},
};

const Feature events{"events",
                     {
                         .screens = &addScreens,
                         .functions = functions,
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
