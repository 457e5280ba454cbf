#include "view/common/lists/RowPager.h"

#include <algorithm>

#include "components/PageNav.h"
#include "view/common/lists/PageSource.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/ViewScrollHolder.h"

RowPager::RowPager(const Look& look, Ref<RowListBase> rows, Callback<void(int)> turned, std::optional<StaleReply> stale)
    : look_(look), rows_(std::move(rows)), turned_(std::move(turned)), stale_(stale) {}

void RowPager::build() {
    const Look& look = look_;
    if (look.swiped) {
        strip_ = add(ViewScrollHolder::create({.pageWidth = look.page.width,
                                               .dots = true,
                                               .onPage = {this, &RowPager::swipedTo},
                                               .slipWidth = look.slipWidth,
                                               .window = {0, 0, look.page.width, look.page.height + look.dotsRoom}}));
        strip_->buttomBarPostionYOffset = look.barRise;
    } else {
        add(rows_, look.rows);
        nav_ = add(
            PageNav::create<CommonPageNav>({this, [this](int page) { turnedTo(page - 1); }}, {.color = look.navInk}),
            look.nav);
        if (look.navBold) nav_->setBold(true);
    }
    // A list that the server pages builds its strip at its first reply.
    if (!stale_) place(1, 0, false);
    if (look.perPage > 0) rows_->setCount(0);
}

void RowPager::hold(int records, bool toFirst) {
    records_ = std::max(records, 0);
    const int pages = pagesFor(std::size_t(records_), look_.perPage);
    place(pages, toFirst ? 0 : std::min(current(), pages - 1), toFirst);
    refill();
}

void RowPager::refill() { rows_->setCount(std::clamp(records_ - firstOnPage(), 0, look_.perPage)); }

void RowPager::setPages(int count, int current) { place(std::max(count, 1), current, false); }

void RowPager::place(int count, int current, bool anew) {
    if (strip_) {
        // A new strip shows its first page, which it reports.
        if (anew || count != count_) strip_->resetList(PageSource::clearPages(count, look_.page));
        strip_->holdOnPage(*rows_, std::min(strip_->currentIndex(), count - 1));
    } else {
        nav_->setTotalPage(count);
        nav_->setCurrentPage(std::clamp(current + 1, 1, count));
    }
    count_ = count;
}

bool RowPager::accept(int page, int pageCount) {
    if (nav_) {
        nav_->setCurrentPage(std::max(page, 1));
        nav_->setTotalPage(pageCount);
        replyPage_ = std::max(page, 1);
        return true;
    }
    const StaleReply stale = stale_.value_or(StaleReply::Show);
    rebuild_ = serverCount_ != pageCount || (stale == StaleReply::ShowAndRebuildFirst && page == 1);
    const bool inView = page == strip_->currentIndex() + 1;
    const bool exempt = stale == StaleReply::Show || stale == StaleReply::ShowAndRebuildFirst ||
                        (stale == StaleReply::DropUnlessPageZero && page == 0) ||
                        (stale == StaleReply::DropUnlessNoPages && pageCount == 0);
    if (!rebuild_ && !inView && !exempt) {
        turned_(strip_->currentIndex());
        return false;
    }
    serverCount_ = pageCount;
    replyPage_ = page;
    return true;
}

void RowPager::show(int count) {
    if (strip_) {
        if (std::exchange(rebuild_, false)) {
            count_ = std::max(1, *serverCount_);
            strip_->resetList(PageSource::clearPages(count_, look_.page));
        }
        // A page of 0, or one beyond the count, has nowhere to show.
        if (!strip_->holdOnPage(*rows_, replyPage_ - 1)) return clear();
    }
    rows_->setCount(count);
}

void RowPager::clear() { rows_->setCount(0); }

void RowPager::toFirstQuietly() {
    if (!strip_ || strip_->currentIndex() == 0 || !serverCount_) return;
    quiet_ = true;
    strip_->resetList(PageSource::clearPages(std::max(1, *serverCount_), look_.page));
    quiet_ = false;
}

int RowPager::current() const {
    if (strip_) return strip_->currentIndex();
    return stale_ ? replyPage_ - 1 : nav_->currentPage() - 1;
}

/// The rows of a list held whole go along to the page; those of a list that the server pages wait for its reply.
void RowPager::swipedTo(int page) {
    if (!stale_) strip_->holdOnPage(*rows_, page);
    if (look_.perPage > 0) refill();
    if (!quiet_) turned_(page);
}

void RowPager::turnedTo(int page) {
    if (look_.perPage > 0) refill();
    turned_(page);
}
