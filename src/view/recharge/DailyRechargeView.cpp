/*
 * Builds the rebate screen once from its look and refreshes it with each server message.
 * DailyRechargeView::setData copies the tiers and today's total, then tells the pager how many
 * tiers there are; the rows on show are filled through fill, which reads those copies. The safe's
 * button shows how many rewards wait and opens their panel on a tap. The hint line follows an
 * event of its own.
 */
#include "view/recharge/DailyRechargeView.h"

#include "components/ButtonWithPopNum.h"
#include "components/ProgressBar.h"
#include "components/TipsHost.h"
#include "lang/Texts.h"
#include "net/message/s2c/RewardGCMessage.h"
#include "shell/events/RewardEvents.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

namespace {

constexpr int noGoal = 10000;  // before the first tiers

}  // namespace

void RebateSafeBox::build() {
    addPicture(this, look_.picture);
    badge_ = add(make<ButtonWithPopNum>());
    badge_->resetPosition(int(look_.badgePlace.x), int(look_.badgePlace.y));
    setData(0);
}

void RebateSafeBox::setData(int count) { badge_->handlePrizeNum(count); }  // "N" from 10

std::string RebateSafeBox::badgeText() const { return badge_->text(); }

void RebateSafeBox::tapItem(Event&) { Doors::open(PanelType::PANEL_DAILY_RECHARGE_OBTAIN_REWARD); }

void RebateSafeBox::showTips(Event& event) {
    TipsHost::show({tr("daily_recharge_box_tip"), event.stagePoint});  // The uncollected pack will be put into safe.
}

void DailyRechargeView::build() {
    const Look& look = look_;
    // The screen's texts have no look of its own: a plain field's black, at the sizes that their bands hold.
    const Label text{.size = look.textSize};
    addLabel(this, tr(look.captionKey), look.caption, text);
    bar_ = add(make<ProgressBar>(look.bar.size()), look.bar.topLeft());
    bar_->setValue(0, noGoal);
    if (look.rulesKey) addLabel(this, tr(look.rulesKey), look.rules, {.size = look.textSize, .multiline = true});
    const int heads[] = {5946, 5947, 5948};  // Amt, Reward, Status
    for (std::size_t i = 0; i < std::size(heads); ++i) addLabel(this, tr(heads[i]), look.heads[i], text);
    rows_ = RowList<DailyRechargeItem>::create(
        {.step = {0, look.rows.pager.rowStep}},
        {.make = {this, [] { return make<DailyRechargeItem>(); }}, .fill = {this, &DailyRechargeView::fill}});
    // The row list has to exist by now, as the pager is created around it.
    tiers_ = add(HeldRowPager::create(look.rows, rows_), look.rowsPlace);
    box_ = add(make<RebateSafeBox>(look.box), look.boxPlace);
    hint_ = addLabel(this, "", look.hint, {.size = look.textSize, .markup = true});
    NResponder::add(ApplicationCMD::MONTH_RECHARGE_REWARD_OVERTIME_HINT, this,
                    [this](const std::string& hint) { hint_->setMarkup(hint); });  // the server's own mark-up
}

void DailyRechargeView::setData(const gc::GC_DAY_CHONG_REWARD& rebate) {
    // fill reads both of these fields, so they are replaced before the pager learns of the new
    // count.
    listData_ = rebate.tiers;
    mTodayRecharge_ = rebate.rechargedToday;
    box_->setData(rebate.caseCount);
    // The bar is capped, the rows are not: with 700 topped up and a maximum of 500, it stands at
    // 500 of 500 while each row still gets 700.
    bar_->setValue(std::min(rebate.rechargedToday, rebate.maxProgress), rebate.maxProgress);
    tiers_->hold(int(listData_.size()), ShownPage::Kept);
}

void DailyRechargeView::fill(DailyRechargeItem& row, int index) {
    // The index counts within the page: with firstOnPage() at 4, row 1 shows tier 5. The pointer
    // leads into listData_, so it holds only until the next setData replaces the list.
    row.setData(&listData_.at(std::size_t(tiers_->firstOnPage() + index)), mTodayRecharge_);
}
