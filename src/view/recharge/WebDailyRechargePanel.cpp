/*
 * Wraps the shared recharge view in a panel with its own layout and ties it to the server's
 * answer. Each opening sends a request from willShow, and the handler registered in initPanel
 * passes the answer to the view. The panel keeps no tiers itself.
 */
#include "view/recharge/WebDailyRechargePanel.h"

#include "components/Button.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/AllactivityCGMessage.h"
#include "net/message/c2s/RewardCGMessage.h"
#include "net/message/s2c/RewardGCMessage.h"
#include "shell/GameConfig.h"
#include "shell/events/RewardEvents.h"
#include "view/recharge/DailyRechargeView.h"

namespace {

const DailyRechargeView::Look look{
    .caption = {30, 46, 300, 22},
    .captionKey = "daily_recharge_diamond_web",  // Recharge diamond today:
    .bar = {30, 70, 400, 20},
    .rulesKey = "daily_recharge_info",
    .rules = {30, 96, 600, 44},
    .heads = {{24, 148, 110, 20}, {150, 148, 260, 20}, {580, 148, 120, 20}},
    .rows = {.pager = {.rowStep = 58, .nav = {300, 234}, .swiped = false, .navInk = 0x5A3A1A}, .perPage = 4},
    .rowsPlace = {20, 170},
    .box = {.picture = "webbaoxianxiang", .badgePlace = {44, -4}},
    .boxPlace = {660, 46},
    .hint = {30, 430, 520, 22},
    .textSize = 14,
};

// The hint ends at x 30 + 520 = 550, so a link that starts at 620 on nearly the same height stays
// clear of it.
constexpr Point superEvent{620, 428};
struct Links {
    bool superEvent;  // a button to the Super Event
};
// The link depends on the device alone: pickByTablet is given the look without it first and the
// one with it second.
constexpr Links ipadLinks{.superEvent = false}, webLinks{.superEvent = true};
const Links& linksLook() { return pickByTablet(ipadLinks, webLinks); }

}  // namespace

void WebDailyRechargePanel::initPanel() {
    initBackground("web760_460PanelBg");
    setTitle(tr("daily_recharge_title"));  // Daily Recharge
    showCloseBtn();
    view_ = add(make<DailyRechargeView>(look));
    if (linksLook().superEvent) {
        add(Button::create(tr("activity_cn_1"),  // Super Event
                           {this, [](Button*) { AllactivityCGMessage::CG_ALL_ACTIVITY_LIST(); }},
                           {.skin = "webSuperEventLink", .color = 0x33FF00}),
            superEvent);
    }
    // The handler is registered once and outlasts a closing, hence the test: an answer that comes
    // after the panel has closed is dropped, and the next opening asks again.
    NResponder::add(ApplicationCMD::MONTH_RECHARGE_REWARD, this, [this](const gc::GC_DAY_CHONG_REWARD& rebate) {
        if (inShow()) view_->setData(rebate);
    });
}

void WebDailyRechargePanel::willShow() { RewardCGMessage::CG_DAY_CHONG_REWARD(); }
