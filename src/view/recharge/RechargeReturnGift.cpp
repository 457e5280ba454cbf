/*
 * Shows an event that returns prizes by tiers: a progress bar above paged rows, one row for each
 * tier. setData stores the tiers and starts the pager, the pager has the rows filled from that
 * list, and a row's press goes through pick to the server. The answer comes back through upDate,
 * which changes the stored tier and fills the rows again.
 */
#include "view/recharge/RechargeReturnGift.h"

#include <algorithm>

#include "components/Button.h"
#include "lang/Texts.h"
#include "net/message/c2s/AllactivityCGMessage.h"
#include "net/message/c2s/MysteryshopCGMessage.h"
#include "net/message/s2c/AllactivityGCMessage.h"
#include "view/common/Labels.h"

namespace {

const ReturnGiftBase::Look phoneLook{
    .barCaptionKey = "activity_cn_10",  // Daily Recharge
    .amountHeadId = 20070,              // Amt
    .amountHead = nullptr,
    .updateToFirst = true,
    .consumeButton = false,
};
const ReturnGiftBase::Look tabletLook{
    .barCaptionKey = "activity_cn_4",  // DM Recharge
    .amountHeadId = 0,
    .amountHead = "recharge_amount_head",  // Recharge amount
    .updateToFirst = false,
    .consumeButton = false,
};

}  // namespace

RechargeReturnGift::RechargeReturnGift() : ReturnGiftBase(phoneLook) {}
WebRechargeReturnGift::WebRechargeReturnGift() : ReturnGiftBase(tabletLook) {}

void RechargeReturnGift::pick(int prizeId, int activityId) {
    AllactivityCGMessage::CG_ACTIVITY_CHARGE_PRIZE(prizeId, activityId);
}
void WebRechargeReturnGift::pick(int prizeId, int activityId) {
    AllactivityCGMessage::CG_ACTIVITY_CHARGE_PRIZE(prizeId, activityId);
}

void ReturnGiftBase::initUI() {
    const RechargeActivityBase::Look& frame = RechargeActivityBase::look();
    addLabel(this, tr(look_.barCaptionKey), frame.barCaption, {.size = frame.textSize, .color = 0xB4B4B4});
    initProgressBar();
    if (look_.consumeButton) {
        initRechargeBtn();
        rechargeBtn_->setLabel(tr("activity_cn_8"));  // Consume
    }
    initListBg();
    initShap();
    // Rows are reused for other tiers and events, so both callbacks read the members when they
    // run: the press takes the current activityId_, and the fill adds the row's place to the
    // page's first tier. On a page that starts at tier 3, row 1 shows tier 4.
    rows_ = RowList<ReturnGiftItem>::create(
        {.step = {0, frame.rows.pager.rowStep}},
        {.make = {this,
                  [this] {
                      return make<ReturnGiftItem>(
                          Callback<void(int)>{this, [this](int prizeId) { pick(prizeId, activityId_); }});
                  }},
         .fill = {this, [this](ReturnGiftItem& row, int i) {
                      row.setData(*tierList_.at(std::size_t(tiers_->firstOnPage() + i)));
                  }}});
    tiers_ = add(HeldRowPager::create(frame.rows, rows_), frame.rowsPlace);
    // An id of 0 means that the look names its heading by key instead.
    initRechargeNumTxt(look_.amountHeadId ? tr(look_.amountHeadId) : tr(look_.amountHead));
    initGetGoodsTxt();
}

void ReturnGiftBase::onRechargeBtnClickHander() { MysteryshopCGMessage::CG_ENTER_MYSTERY_SHOP(); }

void ReturnGiftBase::setData(const gc::ReturnEventPage& page, int activityId) {
    activityId_ = activityId;
    tierList_ = page.tiers;
    // Null tiers go before the count is taken, because the fill and upDate dereference each entry
    // without a test.
    std::erase(tierList_, nullptr);
    setTexts(page.timeText, page.introduction);
    setProgress(page.progress, page.maxProgress);
    tiers_->hold(int(tierList_.size()), ShownPage::First);
}

/// The tier changes in place; a prize that no tier has changes none, and the rows are filled again all the same.
void ReturnGiftBase::upDate(int prizeId, int prizeButtonType) {
    const auto tier = std::ranges::find_if(tierList_, [&](const auto& each) { return each->prizeId == prizeId; });
    if (tier != tierList_.end()) (*tier)->prizeButtonType = prizeButtonType;
    // The phone goes back to the first page after an update, while the tablet fills the page that
    // shows.
    if (look_.updateToFirst) return tiers_->hold(int(tierList_.size()), ShownPage::First);
    tiers_->refill();
}
