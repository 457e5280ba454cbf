/*
 * Builds the tablet's shop window, with its background, title and close button, around one view
 * placed by the table of sizes below, and passes each offer that the responder delivers on to that
 * view.
 */
#include "view/mall/WebMysticalShopPanel.h"

#include "lang/Texts.h"
#include "shell/events/MallEvents.h"
#include "view/mall/MysteryShopView.h"

namespace {

// Two columns of goods, 210 apart, start at 20 and 230 and end at 440, short of the luck column at
// 444. Two rows from 124 end at 392, above the cost line at 400.
const MysteryShopView::Look look{
    .heading = {20, 48, 400, 22},
    .interval = {20, 72, 400, 22},
    .time = {20, 96, 400, 22},
    .cost = {20, 400, 300, 40},
    .vipHint = {20, 400, 400, 40},
    .luck = {444, 76, 296, 360},
    .luckHeading = {444, 48, 296, 22},
    .refresh = {330, 404},
    .goods = {20, 124},
    .goodsStep = {210, 134},
    .columns = 2,
    .luckLines = 0,
    .costTextId = 10090,      // Cost{0}{1} to refresh
    .refreshLabelId = 10045,  // Refresh
    .luckHeadingId = 10083,   // Luck Rank
    .luckPicture = nullptr,
    .timeBeforeId = 0,
    .costBeforeId = 0,
    .asksWhenDue = false,
    .textSize = 14,
    .smallSize = 13,
    .refreshSkin = "webButtonYellow",
    .plainHead = false,  // the bands of the window are 22 high
    .luckGround = nullptr,
};

}  // namespace

void WebMysticalShopPanel::initPanel() {
    initBackground("web760_460PanelBg");
    setTitle(tr(10053));  // Shop
    showCloseBtn();
    view_ = add(make<MysteryShopView>(look));
    // Registered after the view is made, because the handler uses view_ without a check.
    NResponder::add(ApplicationCMD::MYSTERY_SHOP_OFFER, this,
                    [this](const gc::GC_MYSTERY_SHOP_PANNEL& offer) { view_->setData(offer); });
}
