/*
 * Lists the rewards waiting in the safe, a page at a time, each with a button to collect it.
 * didShow requests the entries; the answer goes through setData into listData_, and the pager then
 * has the rows filled from that list. Each row keeps the uuid of its entry for its own request.
 * Phone and tablet supply their Look, and the tablet also its own way back.
 */
#include "view/recharge/DailyRechargeObtainRewardPanel.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "net/message/c2s/RewardCGMessage.h"
#include "net/message/s2c/RewardGCMessage.h"
#include "platform/text/Markup.h"
#include "shell/events/RewardEvents.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

namespace {

// Four rows of 120 make up the page's height of 480. Rows keep a reference to the row part of this
// Look, so it must outlive them.
const DailyRechargeObtainRewardPanelBase::Look phoneLook{
    .background = "panel520_660Bg",
    .rows = {.pager = {.page = {480, 480}, .dotsRoom = 30, .slipWidth = 158, .rowStep = 120, .swiped = true},
             .perPage = 4},
    .rowsPlace = {20, 92},
    .row = {.box = "diamondBox",
            .buttonSkin = "yellowSmallBtn",
            .text = {84, 8, 270, 96},
            .button = {362, 24},
            .textSize = 20,
            .turnsItsPage = true},
    .back = {200, 590},
    .backSkin = "button",
};
// Four rows of 72 end at 288, above the page number at 300. The row leaves out turnsItsPage, which
// therefore is false.
const DailyRechargeObtainRewardPanelBase::Look tabletLook{
    .background = "web569_417PanelBg",
    .rows = {.pager = {.rowStep = 72, .nav = {170, 300}, .swiped = false, .navInk = 0x5A3A1A}, .perPage = 4},
    .rowsPlace = {24, 50},
    .row = {.box = "webDiamondBox",
            .buttonSkin = "webCommerceLittleBtnBg",
            .text = {50, 2, 340, 60},
            .button = {420, 14},
            .textSize = 14},
    .back = {430, 350},  // right of the page number
    .backSkin = "webCommerceLittleBtnBg",
};

}  // namespace

void SafeRewardRow::build() {
    const Look& look = look_;
    addPicture(this, look.box);
    text_ = addLabel(this, "", look.text, {.size = look.textSize, .multiline = true, .markup = true});
    // The uuid is read at the press, so a row refilled for another page collects the entry it
    // shows then.
    button_ = add(Button::create(tr(185),  // Pick
                                 {this, [this](Button*) { RewardCGMessage::CG_GET_REWARD_IN_CASE(uuid_); }},
                                 {.skin = look.buttonSkin, .swipesItsPage = look.turnsItsPage}),
                  look.button);
}

void SafeRewardRow::setData(const RewardCaseInfo& entry) {
    uuid_ = entry.uuid;
    // The date is plain text; what the entry holds is the server's own mark-up.
    text_->setMarkup("<b>" + escapeMarkup(entry.date) + "</b>\n" + entry.priceMsg);
}

DailyRechargeObtainRewardPanel::DailyRechargeObtainRewardPanel() : DailyRechargeObtainRewardPanelBase(phoneLook) {}
WebDailyRechargeObtainRewardPanel::WebDailyRechargeObtainRewardPanel()
    : DailyRechargeObtainRewardPanelBase(tabletLook) {}

void WebDailyRechargeObtainRewardPanel::goBack() { Doors::back(PanelType::PANEL_DAILY_RECHARGE); }

void DailyRechargeObtainRewardPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr("fan_li_bao_xian_xiang"));  // Safe Rw
    showCloseBtn();
    // The list is made before the pager that takes it, yet its fill callback uses pages_. That
    // works because the callback reads the member when it runs, so no row may be filled before
    // pages_ is assigned.
    rows_ =
        RowList<SafeRewardRow>::create({.step = {0, look.rows.pager.rowStep}},
                                       {.make = {this, [this] { return make<SafeRewardRow>(look_.row); }},
                                        .fill = {this, [this](SafeRewardRow& row, int i) {
                                                     // i counts within the page: with four a page, row 1
                                                     // of the second page reads entry 4 + 1 = 5. An index
                                                     // past the end throws from at().
                                                     row.setData(listData_.at(std::size_t(pages_->firstOnPage() + i)));
                                                 }}});
    pages_ = add(HeldRowPager::create(look.rows, rows_), look.rowsPlace);
    add(Button::create(tr(66), {this, [this](Button*) { goBack(); }}, {.skin = look.backSkin}), look.back);  // Back
    NResponder::add(ApplicationCMD::MONTH_RECHARGE_REWARD_CASE, this, [this](const gc::GC_DAY_CHONG_REWARD_CASE& safe) {
        // An answer that arrives while the panel is hidden is dropped; didShow asks again at the
        // next opening.
        if (inShow()) setData(safe.cases);
    });
}

void DailyRechargeObtainRewardPanelBase::didShow() { RewardCGMessage::CG_DAY_CHONG_REWARD_CASE(); }

void DailyRechargeObtainRewardPanelBase::setData(const std::vector<RewardCaseInfo>& entries) {
    // Stored before hold, since the rows are filled from listData_ and not from the argument. Kept
    // asks for the current page to stay, so a new list need not send the player back to the first.
    listData_ = entries;
    pages_->hold(int(listData_.size()), ShownPage::Kept);
}
