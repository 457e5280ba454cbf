/*
 * Shows one list of rows page by page, either on a strip that is swiped or above a bar of page
 * buttons. A turn asks for the page by its index from 0, while replies number pages from 1. A
 * reply goes through accept first and, if that returns true, its rows are shown with show, which
 * relies on the page and count that accept stored.
 */
#include "view/chamber/ChamberPages.h"

#include "components/PageNav.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/ViewScrollHolder.h"

ChamberPages::ChamberPages(const Look& look, StaleReply stale, Callback<void(int)> ask, Ref<RowListBase> rows)
    : look_(look), stale_(stale), ask_(std::move(ask)), rows_(std::move(rows)) {}

void ChamberPages::build() {
    if (look_.swiped) {
        strip_ = add(ViewScrollHolder::create({.pageWidth = look_.view.width,
                                               .dots = true,
                                               .onPage = {this, &ChamberPages::turned},
                                               .slipWidth = look_.slipWidth,
                                               .window = {0, 0, look_.view.width, look_.view.height}}));
        strip_->buttomBarPostionYOffset = look_.barRise;
    } else {
        add(rows_, look_.rows);
        // The bar counts from 1, so its page 3 is asked for as index 2.
        nav_ =
            add(PageNav::create<CommonPageNav>({this, [this](int page) { ask_(page - 1); }}, {.color = look_.navInk}),
                look_.nav);
        nav_->setBold(true);
    }
}

bool ChamberPages::accept(int page, int pageCount) {
    if (nav_) {
        nav_->setCurrentPage(std::max(page, 1));
        nav_->setTotalPage(pageCount);
        page_ = std::max(page, 1);
        return true;
    }
    // Before the first reply there is no stored count, which differs from any number, so that
    // reply always rebuilds the strip.
    rebuild_ = serverCount_ != pageCount || (stale_ == StaleReply::ShowAndRebuildFirst && page == 1);
    const bool current = page == strip_->currentIndex() + 1;
    const bool exempt = stale_ == StaleReply::Show || stale_ == StaleReply::ShowAndRebuildFirst ||
                        (stale_ == StaleReply::DropUnlessPageZero && page == 0) ||
                        (stale_ == StaleReply::DropUnlessNoPages && pageCount == 0);
    // The reply is for a page that has been swiped away, so the page now in view is asked for
    // again and the stored page and count stay as they were.
    if (!rebuild_ && !current && !exempt) {
        ask_(strip_->currentIndex());
        return false;
    }
    serverCount_ = pageCount;
    page_ = page;
    return true;
}

void ChamberPages::show(int count) {
    if (strip_) {
        // The flag is cleared as it is read, so one accepted reply rebuilds the strip once. A
        // count of 0 still makes one page.
        if (std::exchange(rebuild_, false))
            strip_->resetList({std::max(1, *serverCount_), {this, &ChamberPages::makePage}});
        // A page of 0, or one beyond the count, has nowhere to show.
        const auto page = strip_->page<Sprite>(page_ - 1);
        if (!page) return clear();
        // A single list serves all pages and moves to the one being shown.
        if (rows_->parent() != page.get()) page->add(rows_);
    }
    rows_->setCount(count);
}

void ChamberPages::clear() { rows_->setCount(0); }

void ChamberPages::toFirstQuietly() {
    if (!strip_ || strip_->currentIndex() == 0 || !serverCount_) return;
    // Keeps a page turn reported during the reset from asking for data.
    quiet_ = true;
    strip_->resetList({std::max(1, *serverCount_), {this, &ChamberPages::makePage}});
    quiet_ = false;
}

int ChamberPages::pageIndex() const { return strip_ ? strip_->currentIndex() : page_ - 1; }

/// Clear, but it takes the swipes over all of its area.
Ref<Node> ChamberPages::makePage(int) {
    const auto page = make<Sprite>();
    page->graphics().beginFill(0, 0).drawRect(0, 0, look_.view.width, look_.view.height).endFill();
    return page;
}

void ChamberPages::turned(int index) {
    if (!quiet_) ask_(index);
}
