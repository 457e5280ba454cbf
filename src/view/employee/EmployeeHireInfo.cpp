/*
 * Runs the hiring page: candidate cards, refresh buttons and the countdown to the next offer.
 * build() creates the fixed parts and the timer, and each offer passed to setData() restarts the
 * count, refills the cards and records their sites for hire(). The timer calls back into tick()
 * and timeUp(), where the phone and web pages decide whether to ask the server for new candidates.
 */
#include "view/employee/EmployeeHireInfo.h"

#include <iterator>
#include <string>
#include <utility>

#include "components/ButtonWithTips.h"
#include "components/DeviceLook.h"
#include "lang/Texts.h"
#include "net/MessageType.h"
#include "net/message/c2s/EmployeeCGMessage.h"
#include "net/message/s2c/EmployeeGCMessage.h"
#include "shell/GameConfig.h"
#include "shell/events/EmployeeEvents.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "utils/TimeString.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/tips/TipsType.h"
#include "view/employee/CandidateCard.h"

namespace {

// An offer with more candidates than this shows only the first three.
constexpr int cardCount = 3;

struct Refresh {
    int kind, text, tips;
    bool forVips;
};
// The order sets each button's place and which entry of tipsWidths it takes, so a fourth row would
// need a wider array in Look.
constexpr Refresh refreshes[] = {
    {.kind = 1, .text = 176, .tips = TipsType::IMMED_REFRESH_EMPLOYEE_TIPS, .forVips = false},  // Refresh
    {.kind = 2, .text = 404, .tips = TipsType::MUCH_REFRESH_EMPLOYEE_TIPS, .forVips = false},   // Select
    {.kind = 3, .text = 360, .tips = TipsType::STAR_REFRESH_EMPLOYEE_TIPS, .forVips = true},    // Explore
};

// tipsWidths is not named here, so all three widths are 0.
constexpr HireInfoBase::Look employeeHireInfoLook{.textSize = 20,
                                                  .firstCard = {31, 63},
                                                  .cardPitch = 129,
                                                  .countdown = {92, 284, 260, 32},
                                                  .vipStrip = {31, 430, 381, 32},
                                                  .hire = {159, 336},
                                                  .firstRefresh = {29, 478},
                                                  .refreshPitch = 130};
constexpr HireInfoBase::Look webEmployeeHireInfoLook{.textSize = TextStyle::WEB_INFO_TEXT_SIZE,
                                                     .firstCard = {243, 94},
                                                     .cardPitch = 105,
                                                     .countdown = {243, 60, 313, 23},
                                                     .vipStrip = {243, 336, 313, 23},
                                                     .hire = {361, 292},
                                                     .firstRefresh = {256, 370},
                                                     .refreshPitch = 105,
                                                     .tipsWidths = {200, 240, 280}};

}  // namespace

// Makes this page reachable through the static weak pointer, which a later instance would take
// over.
EmployeeHireInfo::EmployeeHireInfo() : HireInfoBase(employeeHireInfoLook) { ins = this; }

WebEmployeeHireInfo::WebEmployeeHireInfo() : HireInfoBase(webEmployeeHireInfoLook) {}

HireInfoBase::HireInfoBase(const Look& look) : look_(look) {}

void HireInfoBase::build() {
    const Look& look = look_;
    const auto addStrip = [&](const std::string& text, const Rect& box) {
        addFrame(this, "employeeNamePlate", box);
        return addLabel(this, text, box,
                        {.size = look.textSize(), .color = 0xFFFFFF, .align = Align::Center, .bold = true});
    };
    nextRefresh_ = addStrip("", look.countdown);
    // With showVip at 0 both this strip and the refresh button for VIPs are left out.
    if (GameConfig::showVip != 0) addStrip(tr(12), look.vipStrip);  // Explore unlocks after VIP4
    hireButton = add(Button::create(tr(397), {this, &HireInfoBase::hire}, {.skin = "button"}), look.hire);  // Recruit
    addRefreshButtons();
    // setData() and forgetCount() use the timer unchecked, so they may run only after build().
    countDown_ =
        make<CountDownTimer>(Callback<void(int)>{this, &HireInfoBase::tick}, Callback<>{this, &HireInfoBase::timeUp});
}

void HireInfoBase::addRefreshButtons() {
    for (std::size_t i = 0; i < std::size(refreshes); ++i) {
        const Refresh& refresh = refreshes[i];
        if (refresh.forVips && GameConfig::showVip == 0) continue;
        // Copies the kind alone into the handler, which runs long after this loop.
        const auto ask = [kind = refresh.kind] { EmployeeCGMessage::CG_EMPLOYEE_REFRESH(kind); };
        const auto button =
            Button::create<ButtonWithTips>(tr(refresh.text), {this, ask}, {.kind = ButtonType::EMPLOYEE_HIRE});
        button->tipsId = refresh.tips;
        button->tipsWidth = look_.tipsWidths[i];
        // On the phone the buttons stand at x 29, 159 and 289. The place follows the table's
        // index, and as the VIP entry is last, skipping it leaves no gap.
        add(button, look_.firstRefresh + Point{double(i) * look_.refreshPitch, 0});
    }
}

void HireInfoBase::addCards() {
    for (int slot = 0; slot < cardCount; ++slot)
        items.push_back(add(makeCard(slot), look_.firstCard + Point{slot * look_.cardPitch, 0}));
    // The group gets the finished list, so a selected index is also an index into items.
    choice_.setItemList(items);
}

void HireInfoBase::forgetCount() { countDown_->stopCountDown(); }

void HireInfoBase::setData(const gc::GC_EMPLOYEE_CAN_TRADE& offer) {
    // Less than a second starts nothing, and ends a count that runs at its next tick, which shows nothing.
    countDown_->startCountDown(offer.refreshTime / 1000);
    if (items.empty()) addCards();
    // Rebuilt with each offer to stay in step with the cards. With two candidates, slots 0 and 1
    // get their sites, while card 2 is disabled, hidden and cleared.
    sites_.clear();
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        const bool offered = slot < offer.candidates.size();
        items[slot]->setEnable(offered);
        items[slot]->setVisible(offered);
        if (offered) {
            items[slot]->setData(*offer.candidates[slot]);
            sites_.push_back(offer.candidates[slot]->esite);
        } else {
            items[slot]->clear();
        }
    }
    // Also runs for an offer without candidates; hire() then finds slot 0 outside the empty sites_
    // and prompts instead.
    choice_.setSelectedIndex(0);
}

void HireInfoBase::hire() {
    const int slot = choice_.selectedIndex();
    // Tests against the sites of the current offer, not the number of cards, so a slot without a
    // candidate is never sent.
    if (slot < 0 || slot >= std::ssize(sites_)) return PromptInfo::showContent(tr(244));  // Choose the employee
    EmployeeCGMessage::CG_EMPLOYEE_TRADE(std::to_string(sites_[std::size_t(slot)]));
    hireRequested();
}

void HireInfoBase::showCountdown(const std::string& markup, int secondsLeft) {
    nextRefresh_->setMarkup(markup);
    // The tick that reaches 0 asks for the next offer.
    if (secondsLeft <= 0) EmployeeCGMessage::CG_EMPLOYEE_CAN_TRADE();
}

Ref<CandidateCard> EmployeeHireInfo::makeCard(int slot) const { return make<EmployeeHireBarRender>(slot); }

void EmployeeHireInfo::tick(int secondsLeft) {
    showCountdown(StringUtil::format(tr("next_update_time"), TimeString::getMinuteTimeFormat(secondsLeft)),
                  secondsLeft);
}

void EmployeeHireInfo::timeUp() { EmployeeCGMessage::CG_EMPLOYEE_CAN_TRADE(); }

Ref<CandidateCard> WebEmployeeHireInfo::makeCard(int slot) const { return make<WebEmployeeHireBarRender>(slot); }

void WebEmployeeHireInfo::setData(const gc::GC_EMPLOYEE_CAN_TRADE& offer) {
    HireInfoBase::setData(offer);
    // An offer that arrives after an unseen tick is shown, then followed by one more request. The
    // flag is cleared before asking, so the reply does not start another round by itself.
    if (std::exchange(waitForFresh_, false)) EmployeeCGMessage::CG_EMPLOYEE_CAN_TRADE();
}

void WebEmployeeHireInfo::tick(int secondsLeft) {
    // Each tick sets the flag afresh: a hidden one raises it, a visible one lowers it. A hidden
    // tick neither updates the text nor asks at 0; setData() makes up for that.
    waitForFresh_ = !isShow;
    // Before next refresh
    if (isShow) showCountdown(tr(10150) + colored(TimeString::getMinuteTimeFormat(secondsLeft), 0x00FF00), secondsLeft);
}

// While hidden, the end of the count sends nothing either.
void WebEmployeeHireInfo::timeUp() {
    if (isShow) EmployeeCGMessage::CG_EMPLOYEE_CAN_TRADE();
}

// Runs after hire() has sent its message; the mask is given the two replies to wait for.
void WebEmployeeHireInfo::hireRequested() {
    MaskLoading::awaitReply(MaskLoadingType::EMPLOYEE_INFO_PROGRESS,
                            {MessageType::GC_EMPLOYEE, MessageType::GC_EMPLOYEE_LIST});
}
