/*
 * Puts one set of rows behind either a swiped strip or a pair of arrows, as look_.swiped says.
 * Just one of strip and nav exists after build, and the other methods choose their path by testing
 * strip. Both report a turn through turned, which counts pages from 0.
 */
#include "view/tvtwar/KuaFuPager.h"

#include <algorithm>

#include "components/PageNav.h"
#include "view/common/lists/PageSource.h"
#include "view/common/lists/ViewScrollHolder.h"

void KuaFuPager::build() {
    const Look& look = look_;
    if (look.swiped) {
        strip = add(ViewScrollHolder::create({.pageWidth = look.page.width,
                                              .dots = true,
                                              .onPage = {this, &KuaFuPager::turned},
                                              .slipWidth = look.slipWidth,
                                              .window = {0, 0, look.page.width, look.page.height}}));
    } else {
        addChild(rows_);
        nav = add(PageNav::create<CommonPageNav>({this, [this](int page) { turned(page - 1); }}), look.nav);
    }
    setPages(1);
}

void KuaFuPager::setPages(int count, int current) {
    count = std::max(count, 1);
    if (strip) {
        // A new count goes back to the first page, which the strip reports.
        if (count != count_) strip->resetList(PageSource::clearPages(count, look_.page));
        // The index is held within the new count: 4 of 3 pages becomes 2.
        strip->holdOnPage(*rows_, std::min(strip->currentIndex(), count - 1));
    } else {
        nav->setTotalPage(count);
        // nav counts from 1, so `current` 0 is page 1, and 5 of 3 pages becomes 3.
        nav->setCurrentPage(std::clamp(current + 1, 1, count));
    }
    count_ = count;
}

int KuaFuPager::current() const { return strip ? strip->currentIndex() : nav->currentPage() - 1; }

void KuaFuPager::turned(int page) {
    // The rows move to the new page before the listener hears of it and fills them.
    if (strip) strip->holdOnPage(*rows_, page);
    turned_(page);
}
