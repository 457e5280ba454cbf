/*
 * Shows the upper bar as a panel of tile pages and brings new functions in one at a time. layOut()
 * deals the sorted buttons out to the pages and switches between one page lying on the bar and
 * several in a pager. insertUpButton() lays a new button out and turns to its page, playArrival()
 * presents it, and endArrival() starts the next in waiting_. While arriving_ is set, further
 * functions queue, so an arrival that never reached endArrival() would hold them all back.
 */
#include "view/hud/functions/MainSceneUpButtonUI.h"

#include <algorithm>

#include "components/TileList.h"
#include "model/PlayerDataLocator.h"
#include "resource/EmbedResource.h"
#include "utils/ScaleBitmap.h"
#include "view/common/items/ItemPage.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/hud/PlayerHudSteps.h"

namespace {

constexpr Rect backgroundGrid{15, 15, 226, 226}, pagerWindow{0, 0, 482, 450};
constexpr Point pagePlace{20, 20};
constexpr Size pageSize{456, 320};
constexpr int columns = 4, rows = 3;
constexpr double gap = 25, listX = 10, padding = 50, pagedHeight = 450, swipeWidth = 160;
constexpr double dotsHeight = 30;
constexpr Point dotsOffset{5, 90};

}  // namespace

class MainSceneUpBtnItemPage final : public ItemPage {
public:
    MainSceneUpBtnItemPage() : ItemPage(pageSize.width, pageSize.height) {}

    void build() override {
        tileList = add(make<TileList>());
        tileList->init(columns, rows, gap, gap, listX);
    }

    /// How far down the page takes touches.
    void setBgHeight(double height) { graphics().clear().beginFill(0, 0).drawRect(0, 0, pageSize.width, height); }

    Ref<TileList> tileList;
};

MainSceneUpButtonUI::MainSceneUpButtonUI() : PhoneFunctionBar(Bar::Upper) { ins = this; }
// Defined here, where the classes that the header only declares are complete.
MainSceneUpButtonUI::~MainSceneUpButtonUI() = default;

void MainSceneUpButtonUI::build() {
    PhoneFunctionBar::build();
    background_ = add(make<ScaleBitmap>(EmbedResource::getEmbedResource("companyjingyingBg"), backgroundGrid));
    background_->setWidth(barWidth);

    pages_ = {make<MainSceneUpBtnItemPage>()};
    pager_ = add(ViewScrollHolder::create({.pageWidth = pagerWindow.width,
                                           .dots = true,
                                           .onPage = {this, &MainSceneUpButtonUI::playArrival},
                                           .slipWidth = swipeWidth,
                                           .window = pagerWindow}),
                 pagePlace);
    pager_->buttomBarPositionXOffset = dotsOffset.x;
    pager_->buttomBarPostionYOffset = dotsOffset.y;
    pager_->setButtomBarHeight(dotsHeight);
    pager_->resetList(pages_);  // the dots take their place from the empty page

    for (const auto& function : openedFunctions()) makeButton(function);
    layOut();
    refreshActivityGlow();
}

std::vector<Ref<Button>> MainSceneUpButtonUI::sortedButtons() const {
    // Sorts a copy, because allButtons() promises the order of making, which the contest glow in
    // refreshGlow() depends on.
    std::vector<Entry> entries = allButtons();
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.info->num; });
    std::vector<Ref<Button>> buttons;
    for (const Entry& entry : entries) buttons.push_back(entry.btn);
    return buttons;
}

void MainSceneUpButtonUI::layOut() {
    const auto buttons = sortedButtons();
    const int count = int(buttons.size()), pageCount = pagesFor(buttons.size(), PAGE_BTNS);
    const bool repaged = pageCount != int(pages_.size()), paging = pageCount > 1;
    pages_.resize(pageCount);
    for (int page = 0; page < pageCount; ++page) {
        if (!pages_[page]) pages_[page] = make<MainSceneUpBtnItemPage>();
        // With 14 buttons, the second page starts at button 12 and takes min(12, 14 - 12) = 2 of
        // them.
        const auto first = buttons.begin() + page * PAGE_BTNS;
        pages_[page]->tileList->setDataProvider(
            std::vector(first, first + std::min(PAGE_BTNS, count - page * PAGE_BTNS)));
    }

    // Relies on pagesFor() giving at least one page, even for a bar without buttons.
    MainSceneUpBtnItemPage* front = pages_.front();
    const double height = paging ? pagedHeight : front->tileList->height() + padding;
    background_->setHeight(height);
    // A single page takes touches down to the panel's bottom edge, hence the height less the
    // page's own top offset.
    front->setBgHeight(paging ? pageSize.height : height - pagePlace.y);
    pager_->setVisible(paging);
    if (repaged) {
        // A page that lay on the bar was placed at pagePlace; the pager stands there itself, so
        // inside it the page starts from 0, 0.
        front->setPosition(0, 0);
        pager_->resetList(pages_);
    }
    // The pager is hidden now, so its one page goes onto the bar. This follows resetList(), which
    // is handed the same page.
    if (!paging) add(pages_.front(), pagePlace);
}

bool MainSceneUpButtonUI::turnTo(const Button* button) {
    const auto page = std::ranges::find_if(pages_, [=](const auto& one) { return one->contains(button); });
    const int index = int(page - pages_.begin());
    // False also covers a button that is on no page.
    if (page == pages_.end() || index == pager_->currentIndex()) return false;
    pager_->gotoPageByIdx(index);
    return true;
}

void MainSceneUpButtonUI::insertUpButton(const OpenedFuncInfoData* function) {
    if (arriving_) return waiting_.push_back(function);
    Button* button = buttonAt(function->num) ? nullptr : makeButton(function);
    // A function already shown, or without a row on this bar, has nothing to present, so the next
    // waiting one gets its turn.
    if (!button) return endArrival();
    arriving_ = true;
    layOut();
    // Set before turnTo(), since the pager's onPage callback runs playArrival(), which reads it.
    // When no page has to turn, playArrival() is called directly.
    awaitingPage_ = {button, function};
    if (!turnTo(button)) playArrival();
}

void MainSceneUpButtonUI::playArrival() {
    // Emptying awaitingPage_ makes this do nothing when the player merely swipes to another page.
    const auto [button, function] = std::exchange(awaitingPage_, {});
    if (button) present(button, function, button->position(), {this, &MainSceneUpButtonUI::endArrival});
}

void MainSceneUpButtonUI::endArrival() {
    arriving_ = false;
    if (waiting_.empty()) return;
    // The Ref keeps the function alive once pop_front() has dropped the queue's own.
    const Ref<const OpenedFuncInfoData> next = waiting_.front();
    waiting_.pop_front();
    insertUpButton(next);
}

void MainSceneUpButtonUI::delOneButton(const OpenedFuncInfoData& function) {
    if (!buttonAt(function.num)) return;
    removeButton(function.num);
    layOut();
    PlayerDataLocator::HudSteps().delOneOpenMainButton(&function);
    checkNewButtonInfo(function.id);
}
