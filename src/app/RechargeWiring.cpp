/*
 * Declares the recharge feature, whose tables say what exists for the phone and what for the
 * tablet. A HUD button's row either sends the server a request or goes by a panel key; the daily
 * rebate has a door of its own, openRebate, which treats a return to it apart from other openings.
 * The feature object at the end gathers the tables, so a new screen, button or message family
 * takes part once it has a row in one of them.
 */
#include "app/Feature.h"
#include "handler/AddressbookHandler.h"
#include "handler/AllactivityHandler.h"
#include "handler/FirstrechargeHandler.h"
#include "handler/MonthcardHandler.h"
#include "handler/NewguycostHandler.h"
#include "handler/RewardHandler.h"
#include "net/message/c2s/AllactivityCGMessage.h"
#include "net/message/c2s/FirstrechargeCGMessage.h"
#include "net/message/c2s/MonthcardCGMessage.h"
#include "net/message/c2s/NewguycostCGMessage.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/common/links/Doors.h"
#include "view/recharge/ConsumeGuidePanel.h"
#include "view/recharge/DailyRechargeFace.h"
#include "view/recharge/DailyRechargeObtainRewardPanel.h"
#include "view/recharge/FirstRechargeFace.h"
#include "view/recharge/MonthCardPanel.h"
#include "view/recharge/RechargeActivityMainPanel.h"
#include "view/recharge/RechargeActivityPresent.h"
#include "view/recharge/WebDailyRechargePanel.h"
#include "view/recharge/WebFirstRechargePanel.h"
#include "view/recharge/WebVIPMailListPanel.h"

// The rewards of recharging and spending: the monthly rebate and its safe, the first top-up gift, the month card, the
// Super Event with the HUD's reward button, the spending guide and the tablet's VIP address book.

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    // A pair is a face on the phone and a panel on the tablet, hence two keys from different
    // enums; a panel row has one key for both.
    add.pair<DailyRechargeFace, WebDailyRechargePanel>(FaceType::FACE_DAILY_RECHARGE, PANEL_DAILY_RECHARGE);
    add.pair<FirstRechargeFace, WebFirstRechargePanel>(FaceType::FIRST_RECHARGE, PANEL_FIRST_RECHARGE);
    add.panel<DailyRechargeObtainRewardPanel, WebDailyRechargeObtainRewardPanel>(PANEL_DAILY_RECHARGE_OBTAIN_REWARD);
    add.panel<MonthCardPanel, WebMonthCardPanel>(PANEL_MONTH_CARD);
    add.panel<ConsumeGuidePanel, WebConsumeGuidePanel>(PANEL_CONSUME_GUIDE);
    // void leaves the phone without this screen, which matches the null phoneSkin of its HUD
    // button below.
    add.panel<void, WebVIPMailListPanel>(PANEL_VIP_MAIL_LIST);
    add.panel<RechargeActivityMainPanel, WebRechargeActivityMainPanel>(PANEL_RECHARGE_ACTIVITY);
}

void addMessages(const MessageRows& add) {
    add.family<RewardGCMessage, RewardHandler>();
    add.family<MonthcardGCMessage, MonthcardHandler>();
    add.family<FirstrechargeGCMessage, FirstrechargeHandler>();
    add.family<AllactivityGCMessage, AllactivityHandler>();
    add.family<NewguycostGCMessage, NewguycostHandler>();
    add.family<AddressbookGCMessage, AddressbookHandler>();
}

// The mall fills other slots of the same array, so this sets its own slot and leaves the rest
// alone.
void prepareReward() {
    IPrizeButton::makers[Prize::RechargeActivity] = {
        forever, &made<IPrizeButton, RechargeActivityPresent, WebRechargeActivityPresent>};
}

// The open member splits the rows: first recharge, month card, spending guide and recharge
// activity send a request, while the address book and the daily rebate name their panel. The
// traits are flags joined with |, so the last row both keeps its hint and carries a badge. No
// index occurs twice here.
constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::FIRST_RECHARGE,
     .index = 41,
     .phoneSkin = "ipadMainsceneFirstRecharge",
     .tabletSkin = "webMainsceneFirstRecharge",
     .open = &Doors::request<&FirstrechargeCGMessage::CG_FIRST_RECHARGE>},
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::VIP_MAIL_LIST,
     .index = 42,
     .phoneSkin = nullptr,
     .tabletSkin = "webMainsceneVIPMailList",
     .open = &Doors::to<PanelType::PANEL_VIP_MAIL_LIST>},
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::DAILY_RECHARGE,
     .index = 43,
     .phoneSkin = "ipadMainsceneDailyRecharge",
     .tabletSkin = "webMainsceneDailyRecharge",
     .open = &Doors::to<PanelType::PANEL_DAILY_RECHARGE>},
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::MONTH_CARD,
     .index = 62,
     .phoneSkin = "mainSceneMonthCard",
     .tabletSkin = "webMainSecneMonthCard",
     .traits = FunctionRow::keepsHint,
     .open = &Doors::request<&MonthcardCGMessage::CG_OPEN_MONTH_CARD_PANEL>},
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::CONSUME_GUIDE,
     .index = 63,
     .phoneSkin = "mainSceneConsumeGuide",
     .tabletSkin = "webMainSceneConsumeGuide",
     .traits = FunctionRow::keepsHint,
     .open = &Doors::request<&NewguycostCGMessage::CG_NEW_GUY_COST_PANEL>},
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::RECHARGE_ACTIVITY,
     .index = 64,
     .phoneSkin = "iphoneMainsceneRechargeActivity",
     .tabletSkin = "webMainsceneRechargeActivity",
     .traits = FunctionRow::keepsHint | FunctionRow::badge,
     .open = &Doors::request<&AllactivityCGMessage::CG_ALL_ACTIVITY_LIST>},
};

/// The daily rebate, the phone's face and the tablet's window: the HUD's rebate button slides it in; the tablet's
/// reward window goes back to it as it was, and a way back comes on as it says.
void openRebate(const Doorway& way, const Opening& opening) {
    // A return keeps the move that the caller asked for; the call below is given the key alone, so
    // the opening's move would be lost there.
    if (opening.wayBack == Opening::WayBack::AsItWas)
        return way.show(PanelType::PANEL_DAILY_RECHARGE, {.move = opening.move, .show = Opening::Show::InTree});
    way.open(PanelType::PANEL_DAILY_RECHARGE);
}
// The key is the one that the DAILY_RECHARGE button names in Doors::to.
constexpr Door doors[] = {{.key = PanelType::PANEL_DAILY_RECHARGE, .open = &openRebate}};

// Named members must keep the order in which their type declares them. No forgetRole is given, so
// the feature has no step of its own when a role is left.
const Feature recharge{"recharge",
                       {
                           .screens = &addScreens,
                           .doors = doors,
                           .functions = functions,
                           .messages = &addMessages,
                           .prepare = &prepareReward,
                       }};

}  // namespace
