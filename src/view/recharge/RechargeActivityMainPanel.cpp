/*
 * Runs the event window: a list of events becomes tabs, a chosen tab sends a request, and the
 * details that come back select the view below. The base class holds the events, the request and
 * the views, while the phone and tablet classes decide how tabs are paged and which view classes
 * are made. An event's index in the whole list ties the two together, split into page and tab by
 * TITLE_NUM. Filling a bar can look like a choice, so filling_ mutes tabChosen meanwhile, and the
 * code that filled the bar sends the one request itself.
 */
#include "view/recharge/RechargeActivityMainPanel.h"

#include <algorithm>

#include "components/PageNav.h"
#include "components/TapItem.h"
#include "lang/Texts.h"
#include "net/message/c2s/AllactivityCGMessage.h"
#include "net/message/s2c/AllactivityGCMessage.h"
#include "shell/events/RewardEvents.h"
#include "view/common/lists/ArrowViewScrollHolder.h"
#include "view/recharge/CostReturnGift.h"
#include "view/recharge/RechargeReturnGift.h"
#include "view/recharge/ScoreExchangeGift.h"
#include "view/recharge/ScoreReward.h"

namespace {

const RechargeActivityMainPanelBase::Look phoneLook{
    .background = "panel520_660Bg",
    // The badge stands above the tab's right end, of a picture that ends before the next tab begins and above the
    // label's lines, which take the tab's width; the last tab's badge ends inside the pages' window.
    .tabs = {.width = 104,
             .height = 52,
             .gap = 4,
             .textSize = 16,
             .badgeLook = {.picture = "superEventTabBadge", .textSize = 14},
             .name = true},
    .selectedTab = nullptr,
    .unselectedTab = nullptr,
    .tabsPlace = {46, 84},
    .content = {20, 138},
};
const RechargeActivityMainPanelBase::Look tabletLook{
    .background = "web569_417PanelBg",
    .tabs = {.width = 114, .height = 34, .gap = 4, .textSize = 14, .labelWidth = 92, .name = true},
    .selectedTab = "webTapBarSelected",
    .unselectedTab = "webTapbarUnselected",
    .tabsPlace = {32, 42},
    .content = {14, 80},
};

namespace phone {
constexpr Point leftArrow{-40, 0}, rightArrow{432, 0};
// Four tabs with their gaps, 4 * (104 + 4) = 432, so a page is as wide as its tabs need; a change
// of tab width, gap or TITLE_NUM must change this too.
constexpr double pageWidth = 432;
constexpr double badgeRise = 18;  // a tab's badge stands this far above it, which the pages' window must show
}  // namespace phone

namespace tablet {
constexpr Point nav{4, 42};
constexpr double navSpace = 256;
}  // namespace tablet

using Kind = RechargeActivityMainPanelBase::Kind;

}  // namespace

void RechargeActivityMainPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr("activity_cn_1"));  // Super Event
    showCloseBtn();
    initPages();
    using namespace ApplicationCMD;
    // Details make their view when it is the first of its kind and bring it to the front. The id
    // handed over is that of the last event asked for, as ask left it.
    NResponder::add(RECHARGE_RETURN_GIFT_SHOW, this, [this](const gc::ReturnEventPage& page) {
        showView(Kind::RechargeReturn)->setData(page, currentId_);
    });
    NResponder::add(COST_RETURN_GIFT_SHOW, this,
                    [this](const gc::ReturnEventPage& page) { showView(Kind::CostReturn)->setData(page, currentId_); });
    NResponder::add(SCORE_EXCHANGE_GIFT_SHOW, this, [this](const gc::GC_ACTIVITY_SCORE_PRIZE& page) {
        showView(Kind::ScoreExchange)->setData(page, currentId_);
    });
    NResponder::add(SCORE_REWARD_SHOW, this, [this](const gc::GC_ACTIVITY_SCORE_LOTTERY_PRIZE& page) {
        showView(Kind::ScoreLottery)->setData(page, currentId_);
    });
    NResponder::add(UPDATE_RECHARGE_RETURN_GIFT_SHOW, this, [this](const gc::ReturnTierUpdate& update) {
        // An update never makes a view: before the first details of its kind the slot is null and
        // the update is dropped.
        if (auto* shown = view(Kind::RechargeReturn)) shown->upDate(update.prizeId, update.prizeButtonType);
    });
    NResponder::add(UPDATE_COST_RETURN_GIFT_SHOW, this, [this](const gc::ReturnTierUpdate& update) {
        if (auto* shown = view(Kind::CostReturn)) shown->upDate(update.prizeId, update.prizeButtonType);
    });
    NResponder::add(UPDATE_SCORE_EXCHANGE_GIFT_SHOW, this, [this](int changed) {
        // Only the value 1 makes the exchange test its prizes again.
        if (auto* shown = view(Kind::ScoreExchange); shown && changed == 1) shown->setItemListData();
    });
    NResponder::add(UPDATE_SCORE_REWARD_SHOW, this, [this](const gc::GC_ACTIVITY_SCORE_LOTTERY_PRIZE_UPDATE& result) {
        if (auto* shown = view(Kind::ScoreLottery)) shown->startPlayeEffect(result.prizeId, result.prompt);
    });
    NResponder::add(UPDATE_TITLE_REWARD_NUM, this, &RechargeActivityMainPanelBase::countChanged);
}

void RechargeActivityMainPanelBase::clear() {
    for (const auto& kept : views_)
        if (kept) kept->forget();
}

// The kind's number is the index into views_, which has four places; a fifth kind needs a larger
// array, or at() throws.
RechargeActivityBase* RechargeActivityMainPanelBase::view(Kind kind) const { return views_.at(std::size_t(kind)); }

int RechargeActivityMainPanelBase::pageCount() const { return pagesFor(events_.size(), TITLE_NUM); }

std::vector<TapBarWithNum::Entry> RechargeActivityMainPanelBase::tabsOf(int page) const {
    std::vector<TapBarWithNum::Entry> tabs;
    // With 6 events, page 1 starts at 4 and ends at min(6, 8) = 6, which gives two tabs. A page
    // past the end gives none.
    const std::size_t first = std::size_t(page) * TITLE_NUM;
    for (std::size_t i = first; i < std::min(events_.size(), first + TITLE_NUM); ++i)
        tabs.push_back({events_[i].name, events_[i].prizeNum});
    return tabs;
}

Ref<TapBarWithNum> RechargeActivityMainPanelBase::makeBar(TapBar::Handler chosen) {
    const Look& look = look_;
    const auto bar = TapBar::create<TapBarWithNum>(std::move(chosen), look.tabs);
    if (look.selectedTab) bar->setTapItemSkin(look.selectedTab, look.unselectedTab);
    return bar;
}

/// Every list asks for its first event once, also when that tab was chosen already.
void RechargeActivityMainPanelBase::setData(const std::vector<AllActivityInfoList>& events) {
    page_ = 0;
    if (events.empty()) return close();
    // Stored before showTabs, which reads the events for the tabs and for the number of pages.
    events_ = events;
    filling_ = true;
    showTabs();
    filling_ = false;
    ask(0);
}

void RechargeActivityMainPanelBase::tabChosen(int page, int tab) {
    if (filling_) return;
    // Turns the place on a page into the index in the whole list: tab 2 of page 1 is event 1 * 4 +
    // 2 = 6.
    ask(page * TITLE_NUM + tab);
}

void RechargeActivityMainPanelBase::pageTurned(int page) {
    page_ = page;
    // The bar can be null when its page is not built; the request below goes out all the same. The
    // selection is muted, so that turning a page asks once and not twice.
    if (TapBarWithNum* bar = barOf(page * TITLE_NUM)) {
        filling_ = true;
        bar->selectIndex(0);
        filling_ = false;
    }
    ask(page * TITLE_NUM);
}

void RechargeActivityMainPanelBase::ask(int index) {
    // An index outside the list sends nothing and leaves currentId_ as it was.
    if (index < 0 || index >= std::ssize(events_)) return;
    currentId_ = events_[std::size_t(index)].activityId;
    AllactivityCGMessage::CG_ALL_ACTIVITY(currentId_);
}

RechargeActivityBase* RechargeActivityMainPanelBase::showView(Kind kind) {
    auto& kept = views_.at(std::size_t(kind));
    if (!kept) kept = makeView(kind);
    // The view that goes is only taken off the display: views_ still holds it, so it keeps its
    // state and can receive updates. When the same kind comes again, the view stays where it is
    // and just gets new data.
    if (shown_ != kept) {
        if (shown_) removeChild(shown_);
        shown_ = add(kept, look_.content);
    }
    return kept;
}

/// The first event of that id; one that no tab shows changes nothing.
void RechargeActivityMainPanelBase::countChanged(int activityId, int count) {
    const auto found = std::ranges::find_if(events_, [&](const auto& event) { return event.activityId == activityId; });
    if (found == events_.end()) return;
    // Event 5 is tab 5 % 4 = 1 of page 1. The size test below covers a bar that holds fewer tabs
    // than the index asks for.
    const int index = int(found - events_.begin());
    if (TapBarWithNum* bar = barOf(index)) {
        const std::size_t tab = std::size_t(index % TITLE_NUM);
        if (tab < bar->itemList().size()) bar->itemList()[tab]->refreshNum(count);
    }
}

RechargeActivityMainPanel::RechargeActivityMainPanel() : RechargeActivityMainPanelBase(phoneLook) {}

void RechargeActivityMainPanel::initPages() {
    const Look& look = look_;
    // The single bar and the pager share one place, and showTabs lets just one of them be seen.
    // The single bar holds only the first page, hence the fixed 0.
    bar_ = add(makeBar({this, [this](int tab) { tabChosen(0, tab); }}), look.tabsPlace);
    pager_ = add(ArrowViewScrollHolder::create(
                     {.leftArrow = phone::leftArrow,
                      .rightArrow = phone::rightArrow,
                      .pageWidth = phone::pageWidth,
                      .dots = false,
                      .onPage = {this, [this](int page) { pageTurned(page); }},
                      .window = {0, -phone::badgeRise, phone::pageWidth, look.tabs.height + phone::badgeRise}}),
                 look.tabsPlace);
    // The window scrolls its content down by its top: the pages rise as far again, to stay level with the tabs.
    pager_->setViewScrollHolderLocation({0, -phone::badgeRise});
    pager_->setVisible(false);
}

Ref<Node> RechargeActivityMainPanel::newPage(int page) {
    const auto bar = makeBar({this, [this, page](int tab) { tabChosen(page, tab); }});
    // Puts back the former value instead of false: a page may be built while setData is still
    // filling, and clearing the flag here would end that muting too early.
    const bool filling = std::exchange(filling_, true);
    bar->setBarData(tabsOf(page), 0);
    filling_ = filling;
    return bar;
}

void RechargeActivityMainPanel::showTabs() {
    // Exactly four events still fit the single bar; a fifth brings the pager with two pages.
    const bool paged = std::ssize(events_) > TITLE_NUM;
    bar_->setVisible(!paged);
    pager_->setVisible(paged);
    if (!paged) {
        bar_->setBarData(tabsOf(0), 0);
        return;
    }
    pager_->resetList({pageCount(), {this, &RechargeActivityMainPanel::newPage}});
    pager_->gotoPageByIdx(0);
    pager_->setIndex(0, pageCount());
}

TapBarWithNum* RechargeActivityMainPanel::barOf(int index) const {
    // Makes the same test as showTabs, so the bar returned is one that is in use.
    if (std::ssize(events_) <= TITLE_NUM) return bar_;
    return pager_->holder()->page<TapBarWithNum>(index / TITLE_NUM);
}

Ref<RechargeActivityBase> RechargeActivityMainPanel::makeView(Kind kind) {
    switch (kind) {
        case Kind::RechargeReturn: return make<RechargeReturnGift>();
        case Kind::CostReturn: return make<CostReturnGift>();
        case Kind::ScoreExchange: return make<ScoreExchangeGift>();
        case Kind::ScoreLottery: return make<ScoreReward>();
    }
    return nullptr;
}

WebRechargeActivityMainPanel::WebRechargeActivityMainPanel() : RechargeActivityMainPanelBase(tabletLook) {}

void WebRechargeActivityMainPanel::initPages() {
    const Look& look = look_;
    // Reads page_ at the moment of the tap, since this one bar serves all pages; the phone's bars
    // each capture their own page.
    bar_ = add(makeBar({this, [this](int tab) { tabChosen(page_, tab); }}), look.tabsPlace);
    nav_ = add(PageNav::create<PageNavNotWithPageTxt>({this,
                                                       [this](int page) {
                                                           // The navigator counts from 1 and page_ from 0.
                                                           // page_ must be set before fillBar, which takes its
                                                           // tabs from it; then pageTurned finds the bar
                                                           // already showing the new page and asks for its
                                                           // first event.
                                                           page_ = page - 1;
                                                           fillBar();
                                                           pageTurned(page_);
                                                       }},
                                                      {.space = tablet::navSpace}),
               tablet::nav);
    nav_->setVisible(false);
}

void WebRechargeActivityMainPanel::fillBar() {
    filling_ = true;
    bar_->setBarData(tabsOf(page_), 0);
    filling_ = false;
}

void WebRechargeActivityMainPanel::showTabs() {
    nav_->setCurrentPage(1);
    nav_->setTotalPage(pageCount());
    nav_->setVisible(std::ssize(events_) > TITLE_NUM);
    // Filled directly and not through fillBar, which would clear filling_ while setData still
    // needs it.
    bar_->setBarData(tabsOf(0), 0);
}

TapBarWithNum* WebRechargeActivityMainPanel::barOf(int index) const {
    // The bar holds the tabs of one page, so an event on another page has no bar: with page_ at 0,
    // index 5 gives null.
    return index / TITLE_NUM == page_ ? bar_.get() : nullptr;
}

Ref<RechargeActivityBase> WebRechargeActivityMainPanel::makeView(Kind kind) {
    switch (kind) {
        case Kind::RechargeReturn: return make<WebRechargeReturnGift>();
        case Kind::CostReturn: return make<WebCostReturnGift>();
        case Kind::ScoreExchange: return make<WebScoreExchangeGift>();
        case Kind::ScoreLottery: return make<WebScoreReward>();
    }
    return nullptr;
}
