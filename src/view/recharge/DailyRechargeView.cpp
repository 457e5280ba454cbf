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
    const Label text{.size = look.textSize, .color = 0x5A3A1A};
    addLabel(this, tr(look.captionKey), look.caption, text);
    bar_ = add(make<ProgressBar>(look.bar.size()), look.bar.topLeft());
    bar_->setValue(0, noGoal);
    if (look.rulesKey)
        addLabel(this, tr(look.rulesKey), look.rules, {.size = look.textSize, .color = 0xB5470B, .multiline = true});
    const int heads[] = {5946, 5947, 5948};  // Amt, Reward, Status
    for (std::size_t i = 0; i < std::size(heads); ++i)
        addLabel(this, tr(heads[i]), look.heads[i], {.size = look.textSize, .color = 0x8A6A4A, .align = Align::Center});
    rows_ = RowList<DailyRechargeItem>::create(
        {.step = {0, look.rows.pager.rowStep}},
        {.make = {this, [] { return make<DailyRechargeItem>(); }}, .fill = {this, &DailyRechargeView::fill}});
    tiers_ = add(HeldRowPager::create(look.rows, rows_), look.rowsPlace);
    box_ = add(make<RebateSafeBox>(look.box), look.boxPlace);
    hint_ = addLabel(this, "", look.hint, {.size = look.textSize, .color = 0x5A3A1A, .markup = true});
    NResponder::add(ApplicationCMD::MONTH_RECHARGE_REWARD_OVERTIME_HINT, this,
                    [this](const std::string& hint) { hint_->setMarkup(hint); });  // the server's own mark-up
}

void DailyRechargeView::setData(const gc::GC_DAY_CHONG_REWARD& rebate) {
    listData_ = rebate.tiers;
    mTodayRecharge_ = rebate.rechargedToday;
    box_->setData(rebate.caseCount);
    bar_->setValue(std::min(rebate.rechargedToday, rebate.maxProgress), rebate.maxProgress);
    tiers_->hold(int(listData_.size()), ShownPage::Kept);
}

void DailyRechargeView::fill(DailyRechargeItem& row, int index) {
    row.setData(&listData_.at(std::size_t(tiers_->firstOnPage() + index)), mTodayRecharge_);
}
