/*
 * Lists chamber members either to ask them for a quest refresh or to help them with theirs.
 * setAskData and setHelpData both end in setList, which stores the members, and fillRow copies one
 * page of them into the rows. After asking, a wait may run: uuid_ names the member waited for,
 * btnActive_ blocks the buttons, and the timer drives tick and endWait. buttonPass carries that
 * state to the rows, so it must run after each change of the wait, the list or the page.
 */
#include "view/chamberevents/CommerceTaskHelpOtherPanel.h"

#include <algorithm>

#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommercequestCGMessage.h"
#include "net/message/s2c/CommercequestGCMessage.h"
#include "platform/text/TextField.h"
#include "shell/NResponder.h"
#include "shell/events/ChamberQuestEvents.h"
#include "utils/ColorUtil.h"
#include "utils/CountDownTimer.h"
#include "utils/StringUtil.h"
#include "utils/TimeString.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"

namespace {

constexpr double phoneRowStep = 38, tabletRowStep = 33;

// The frame is sized for seven rows: 7 * 38 + 84 = 350 high, from y 66 to 416, which leaves the
// count text at 420 clear of it.
const CommerceTaskHelpOtherBase::Look phoneLook{
    .background = "panel520_540Bg",
    .listFrame = "blackRectBg",
    .textSize = 20,
    .headerSize = 18,
    .row = {.textSize = 20,
            .questSize = 24,
            .figureSize = 32,  // the plain field's, which they hold
            .name = 0,
            .quest = 110,
            .count = 272,
            .button = 366,
            .questWidth = 158,
            .height = phoneRowStep,
            .buttonSkin = "buttonshortRed",
            .questTypeSpaced = false,
            .turnsItsPage = true},
    .rowStep = phoneRowStep,
    .listBox = {20, 66, 480, 7 * phoneRowStep + 84},
    .header = {30, 70},
    .rows = {30, 120},
    .pages =
        {.pager = {.page = {460, 7 * phoneRowStep + 30}, .slipWidth = 164, .rowStep = phoneRowStep, .swiped = true},
         .perPage = CommerceTaskHelpOtherBase::ITEMS},
    .listPage = ShownPage::Kept,
    .countText = {30, 420, 460, 46},
    .backSkin = "huhangbtnBg",
    .back = {197, 470},
    .helpedCountText = 10093,  // *Every day can help others refresh quest{0}time(s).\n*Left{1}chance(s).
};
// The frame ends at 40 + 7 * 33 + 48 = 319. The page number is placed relative to the rows, at 84
// + 236 = 320.
const CommerceTaskHelpOtherBase::Look tabletLook{
    .background = "web569_417PanelBg",
    .listFrame = "webBlackRectBg",
    .textSize = 14,
    .headerSize = 13,
    .row = {.textSize = 14,
            .questSize = 14,
            // At 32 each count stands half in the next row, and the time runs onto the next row's button.
            .figureSize = 14,
            .name = 0,
            .quest = 130,
            .count = 340,
            .button = 440,
            .questWidth = 206,
            .height = tabletRowStep,
            .buttonSkin = "webCommerceLittleBtnBg",
            .questTypeSpaced = true,
            .turnsItsPage = false},
    .rowStep = tabletRowStep,
    .listBox = {12, 40, 545, 7 * tabletRowStep + 48},
    .header = {20, 44},
    .rows = {20, 84},
    // The page number stands on the cream under the list.
    .pages = {.pager = {.rowStep = tabletRowStep, .nav = {210, 236}, .swiped = false, .navInk = ColorUtil::RGB_BROWN},
              .perPage = CommerceTaskHelpOtherBase::ITEMS},
    .listPage = ShownPage::First,
    .countText = {20, 352, 420, 44},
    .backSkin = "webButtonRed",
    .back = {470, 360},
    .helpedCountText = 10241,  // *Every day you can help chamber members refresh quest{0}time(s).\n*Left{1}chance(s).
};

// Both header lists follow the column order name, quest, count, button, as setList swaps them by
// index.
constexpr int askHeaders[] = {10036, 10037, 10038, 10039};   // Mem. Name, Luck, Help Chances, Operate
constexpr int helpHeaders[] = {10036, 10041, 10042, 10039};  // Mem. Name, Quest, Refreshed Chances, Operate

// The list holds records of two types; both carry roleUUID, and its text form is what the rows are
// compared by.
std::string roleIdOf(const CommerceTaskHelpRow::Member& member) {
    return std::visit([](const auto& record) { return record.roleUUID.toString(); }, member);
}

}  // namespace

CommerceTaskHelpOtherPanel::CommerceTaskHelpOtherPanel() : CommerceTaskHelpOtherBase(phoneLook) {}
WebCommerceTaskHelpOtherPanel::WebCommerceTaskHelpOtherPanel() : CommerceTaskHelpOtherBase(tabletLook) {}

void CommerceTaskHelpOtherBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr(10035));  // SOS Refresh
    showCloseBtn();
    timer_ = make<CountDownTimer>(Callback<void(int)>{this, &CommerceTaskHelpOtherBase::tick},
                                  Callback<>{this, &CommerceTaskHelpOtherBase::endWait});
    timer_->stopsWith(*this);
    addFrame(this, look.listFrame, look.listBox);
    // The fifth entry is no column but the end of the last one, 90 after its start. A header
    // reaches to 4 before the next column: the phone's second is 272 - 110 - 4 = 158 wide, the
    // same as questWidth.
    const double columns[] = {look.row.name, look.row.quest, look.row.count, look.row.button, look.row.button + 90};
    for (int column = 0; column < 4; ++column)
        headers_[column] =
            addLabel(this, tr(askHeaders[column]),
                     {look.header.x + columns[column], look.header.y, columns[column + 1] - columns[column] - 4},
                     {.size = look.headerSize, .color = 0xFFF100, .multiline = true});
    // The callback reads look_ and not the local reference, which is gone when rows are made
    // later. fillRow uses pages_, so no row may be filled before the pager is set.
    rows = RowList<CommerceTaskHelpRow>::create(
        {.step = {0, look.rowStep}}, {.make = {this, [this] { return make<CommerceTaskHelpRow>(look_.row); }},
                                      .fill = {this, &CommerceTaskHelpOtherBase::fillRow}});
    // A turned page puts other members into the same rows, so the time and the buttons must be
    // dealt out anew.
    pages_ = add(HeldRowPager::create(look.pages, rows, {this, [this](int) { buttonPass(); }}), look.rows);
    refreshNumTxt_ =
        addLabel(this, tr(10097),  // *Can help chamber members refresh quest 5 times per day.\n*Chance:5
                 look.countText, {.size = look.textSize - 2, .multiline = true});  // in the plain field's ink
    backBtn = add(Button::create(tr(10006), {this, [] { CommercequestCGMessage::CG_COMEBACK_QUEST(); }},  // Back
                                 {.skin = look.backSkin}),
                  look.back);
    NResponder::add(ApplicationCMD::QUEST_HELP_ASKED, this, &CommerceTaskHelpOtherBase::setPanelTimeInfo);
    NResponder::add(ApplicationCMD::QUEST_HELP_GIVEN, this, &CommerceTaskHelpOtherBase::opCallBack);
}

void CommerceTaskHelpOtherBase::setAskData(const gc::GC_REQUEST_REFRASH& members) {
    std::vector<RequestRefrashInfoData> sorted = members.members;
    // Most stars first; the stable sort keeps the server's order among equals, so stars 2, 5, 5, 1
    // become 5, 5, 2, 1 with the two fives in their old order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& one, const auto& other) { return one.star > other.star; });
    // Comes before setList, whose closing buttonPass needs the new uuid_ and btnActive_.
    startWait(members.awaitedRoleId, members.waitSeconds);
    setList({sorted.begin(), sorted.end()}, true, members.maxTimes, members.curTimes);
}

// Keeps the server's order and starts no wait.
void CommerceTaskHelpOtherBase::setHelpData(const gc::GC_HELP_REFRASH& members) {
    setList({members.requests.begin(), members.requests.end()}, false, members.maxTimes, members.curTimes);
}

void CommerceTaskHelpOtherBase::setList(std::vector<CommerceTaskHelpRow::Member> members, bool ask, int maxTimes,
                                        int curTimes) {
    // Replaced before the pager is told the new count, because fillRow reads listData_.
    listData_ = std::move(members);
    resetTitle(tr(ask ? 10035 : 10040));  // SOS Refresh; Help Refresh
    for (int column = 0; column < 4; ++column) headers_[column]->setText(tr((ask ? askHeaders : helpHeaders)[column]));
    pages_->hold(int(listData_.size()), look_.listPage);
    // The rows now hold other members, so the wait's state is applied to them again. The text
    // below gives the limit and what is left of it: 5 with 2 used reads 5 and 3.
    buttonPass();
    // *Every day can ; ask help / help ; others refresh quest{0}time(s).\n*Left{1}Chance(s).
    refreshNumTxt_->setText(tr(10092) + tr(ask ? 10094 : 10095) +
                            StringUtil::format(tr(10096), maxTimes, maxTimes - curTimes));
}

void CommerceTaskHelpOtherBase::fillRow(CommerceTaskHelpRow& row, int index) {
    // The index counts within the page: with 7 as the first on the page, row 2 shows member 9.
    // Past the end the row gets no data, which empties the rest of a last page.
    const std::size_t at = std::size_t(pages_->firstOnPage() + index);
    row.setData(at < listData_.size() ? std::optional(listData_[at]) : std::nullopt);
}

/// A wait of 0 or less is none.
void CommerceTaskHelpOtherBase::startWait(Long member, int seconds) {
    if (seconds <= 0) {
        uuid_.reset();
        return endWait();
    }
    // Blocks the buttons of all members, not just of the one waited for. The rows do not change
    // here: the caller must run buttonPass afterwards.
    btnActive_ = false;
    uuid_ = member;
    timer_->startCountDown(seconds);
}

// Reached from the timer, from tick and from startWait, and harmless when no wait runs. uuid_ is
// cleared before buttonPass, so that no row is picked as waiting again.
void CommerceTaskHelpOtherBase::endWait() {
    uuid_.reset();
    btnActive_ = true;
    // The timed row is restored by hand, since buttonPass without a uuid_ sets just the active
    // state and leaves label and visibility alone. The row is held weakly and may be gone.
    if (const auto timed = currentShowTimeItem_.lock()) {
        timed->setTimeLabel("");
        timed->setBtnVis(true);
    }
    currentShowTimeItem_ = nullptr;
    buttonPass();
    timer_->stopCountDown();
}

/// Only the row of the member waited for shows the time; every other row shows its button.
void CommerceTaskHelpOtherBase::buttonPass() {
    // There is nothing to update until initPanel has made the rows.
    if (!rows) return;
    // Forgotten first, as the member waited for may be on another page. Then no row is timed and
    // tick writes nowhere, while the countdown goes on.
    currentShowTimeItem_ = nullptr;
    for (const auto& row : rows->rows()) {
        if (!row->visible()) continue;
        row->setBtnActive(btnActive_);
        if (!uuid_) continue;
        const bool waited = row->roleId() == uuid_->toString();
        row->setBtnVis(!waited);
        if (waited) {
            currentShowTimeItem_ = row;
        } else {
            row->setTimeLabel("");
        }
    }
}

void CommerceTaskHelpOtherBase::tick(int left) {
    if (const auto timed = currentShowTimeItem_.lock()) timed->setTimeLabel(TimeString::getMinuteTimeFormat(left));
    // At 0 the label just written is cleared again by endWait, so no finished time stays on the
    // row.
    if (left <= 0) endWait();
}

// The handlers stay registered while the panel is closed or another one is current; this check
// makes them drop such messages.
bool CommerceTaskHelpOtherBase::following() const {
    return inShow() && PanelManager::getInstance()->currentShowPanelType() == PanelType::PANEL_GUILD_TASK_HELP;
}

void CommerceTaskHelpOtherBase::setPanelTimeInfo(const gc::GC_RESPONDS_REFRASH& wait) {
    if (!following()) return;
    startWait(wait.awaitedRoleId, wait.waitSeconds);
    // startWait has set a new member, and this finds the row that shows it.
    buttonPass();
    if (wait.waitSeconds <= 0) return;
    // Written at once, so the row does not stand without a time until the first tick.
    if (const auto timed = currentShowTimeItem_.lock())
        timed->setTimeLabel(TimeString::getMinuteTimeFormat(wait.waitSeconds));
}

void CommerceTaskHelpOtherBase::opCallBack(const gc::GC_HELP_REFRASH_QUEST& helped) {
    if (!following()) return;
    const std::string id = helped.request.roleUUID.toString();
    for (const auto& row : rows->rows()) {
        // Rows past the end of the list hold no data, so that is tested before the id.
        if (row->getData() && row->roleId() == id) row->setData(CommerceTaskHelpRow::Member(helped.request));
    }
    // The stored list is changed along with the rows; otherwise turning the page and back would
    // bring the old record again.
    for (auto& member : listData_) {
        if (roleIdOf(member) == id) member = helped.request;
    }
    refreshNumTxt_->setText(
        StringUtil::format(tr(look_.helpedCountText), helped.maxTimes, helped.maxTimes - helped.curTimes));
}

void CommerceTaskHelpOtherBase::didClose() {
    // The rows outlive the close, so the button hidden during the wait is shown again for the next
    // opening.
    if (const auto timed = currentShowTimeItem_.lock()) timed->setBtnVis(true);
    uuid_.reset();
    currentShowTimeItem_ = nullptr;
    // Without this the buttons would still be blocked at the next opening, if that brings no wait
    // of its own.
    btnActive_ = true;
}
