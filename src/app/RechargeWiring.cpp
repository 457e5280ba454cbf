#include "app/Feature.h"
#include "handler/AddressbookHandler.h"
#include "handler/AllactivityHandler.h"
#include "handler/FirstrechargeHandler.h"
#include "handler/MonthcardHandler.h"
#include "handler/NewguycostHandler.h"
#include "handler/RewardHandler.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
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
    add.pair<DailyRechargeFace, WebDailyRechargePanel>(FaceType::FACE_DAILY_RECHARGE, PANEL_DAILY_RECHARGE);
    add.pair<FirstRechargeFace, WebFirstRechargePanel>(FaceType::FIRST_RECHARGE, PANEL_FIRST_RECHARGE);
    add.panel<DailyRechargeObtainRewardPanel, WebDailyRechargeObtainRewardPanel>(PANEL_DAILY_RECHARGE_OBTAIN_REWARD);
    add.panel<MonthCardPanel, WebMonthCardPanel>(PANEL_MONTH_CARD);
    add.panel<ConsumeGuidePanel, WebConsumeGuidePanel>(PANEL_CONSUME_GUIDE);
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

Ref<IPrizeButton> makeReward() {
    if (GameConfig::isPhone()) return make<RechargeActivityPresent>();
    return make<WebRechargeActivityPresent>();
}

void prepareReward() { IPrizeButton::makers[Prize::RechargeActivity] = {forever, &makeReward}; }

const Feature recharge{"recharge",
                       {
                           .screens = &addScreens,
                           .messages = &addMessages,
                           .prepare = &prepareReward,
                       }};

}  // namespace
