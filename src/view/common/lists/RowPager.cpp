/*
 * Shows a list in pages by moving one set of rows about: a swiped strip carries them on the page
 * in view, while over a navigator they stay put and change their contents. `build` makes either
 * `strip_` or `nav_`, and later steps choose their path by which is set. A turned page comes in
 * through `swipedTo` or `turnedTo`, counted from 0, and goes out through `turned_`. Held lists
 * refill themselves first, counted ones leave that to the receiver, and served ones wait for
 * `accept` and then `show`. `quiet_` holds back the report of a page that the pager itself
 * brought.
 */
#include "view/common/lists/RowPager.h"

#include <algorithm>

#include "components/PageNav.h"
#include "components/Pictures.h"
#include "view/common/lists/PageSource.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/ViewScrollHolder.h"

// The look is kept by reference, so it must live as long as the pager; the deleted `Look&&`
// overloads refuse a temporary.
RowPager::RowPager(const Look& look, Ref<RowListBase> rows, Callback<void(int)> turned)
    : look_(look), rows_(std::move(rows)), turned_(std::move(turned)) {}

void RowPager::build() {
    const Look& look = look_;
    if (look.swiped) {
        const Rect window =
            look.window.empty() ? Rect{0, 0, look.page.width, look.page.height + look.dotsRoom} : look.window;
        strip_ = add(ViewScrollHolder::create({.pageWidth = look.pageStep > 0 ? look.pageStep : look.page.width,
                                               .dots = true,
                                               .onPage = {this, [this](int page) { swipedTo(page); }},
                                               .slipWidth = look.slipWidth,
                                               .window = window}));
        // The strip makes its list and bar at the first `resetList`, so the bar's rise has to be
        // set before any pages are placed.
        strip_->buttomBarPostionYOffset = look.barRise;
        rows_->setPosition(look.rows);
        if (look.barHeight > 0) strip_->setButtomBarHeight(look.barHeight);
    } else {
        add(rows_, look.rows);
        // The navigator counts its pages from 1, the pager from 0.
        const PageNav::Handler turn{this, [this](int page) { turnedTo(page - 1); }};
        const PageNavOptions options{.space = look.navSpace, .color = look.navInk};
        nav_ =
            add(look.makeNav ? look.makeNav(turn, options) : PageNav::create<CommonPageNav>(turn, options), look.nav);
        if (look.navBold) nav_->setBold(true);
    }
}

void RowPager::place(int count, int current, bool anew) {
    if (strip_) {
        // A new strip shows its first page, which it reports.
        if (anew || count != count_) strip_->resetList(pages(count));
        // With no pages the index is -1, which names no page, so the rows come off the strip.
        strip_->holdOnPage(*rows_, std::min(strip_->currentIndex(), count - 1));
    } else {
        nav_->setTotalPage(count);
        // The upper bound is at least 1 because `std::clamp` needs its bounds in order, also when
        // `count` is 0.
        nav_->setCurrentPage(std::clamp(current + 1, 1, std::max(count, 1)));
    }
    // Stored last, since the test above needs the old count.
    count_ = count;
}

PageSource RowPager::pages(int count) { return PageSource::clearPages(count, look_.page); }

int RowPager::current() const { return strip_ ? strip_->currentIndex() : nav_->currentPage() - 1; }

// A list held whole.

Ref<HeldRowPager> HeldRowPager::create(const Look& look, Ref<RowListBase> rows, Callback<void(int)> turned) {
    return make<HeldRowPager>(look, std::move(rows), std::move(turned));
}

void HeldRowPager::build() {
    RowPager::build();
    // With `noPageForNone` a strip's count is 0 here, as `count_` already is, so it gets no pages
    // until records are held.
    placeHeld(pagesOf(0), 0, false);
    rows_->setCount(0);
}

PageSource HeldRowPager::pages(int count) {
    if (!held_.cellGround) return RowPager::pages(count);
    // The pictures are laid out as the filler lays the cells: with 4 columns and a pitch of 100 by
    // 120, cell 5 falls in column 1 of row 1, at {100, 120} from the first.
    return PageSource::clearPages(count, look_.page, {this, [this](Sprite& page) {
                                                          for (int i = 0; i < held_.perPage; ++i)
                                                              addPicture(&page, held_.cellGround,
                                                                         look_.rows + look_.cellAt(i));
                                                      }});
}

int HeldRowPager::pagesOf(int records) const {
    return records == 0 && strip_ && held_.noPageForNone ? 0 : pagesFor(std::size_t(records), held_.perPage);
}

void HeldRowPager::placeHeld(int count, int current, bool anew) {
    place(count, current, anew);
    if (strip_ && held_.noPageForNone) strip_->setVisible(count > 0);
}

void HeldRowPager::hold(int records, ShownPage shown) {
    // Placing may take the strip back to page 0, which calls `swipedTo` from within. That refills
    // from `records_`, so the new number is set before it, and `quiet_` stops the report.
    quiet_ = true;
    records_ = std::max(records, 0);
    const int pages = pagesOf(records_);
    const bool toFirst = shown == ShownPage::First;
    // The page passed here matters to the navigator alone: at index 4 with 3 pages left, it goes
    // to index 2. The strip moves by the count and `toFirst`.
    placeHeld(pages, toFirst ? 0 : std::min(current(), pages - 1), toFirst);
    quiet_ = false;
    refill();
}

void HeldRowPager::holdOn(int records, int page) {
    quiet_ = true;
    records_ = std::max(records, 0);
    const int pages = pagesOf(records_);
    const int at = std::clamp(page, 0, std::max(pages - 1, 0));
    placeHeld(pages, at, false);
    // `placeHeld` leaves the strip on its old page or on the first, so it is moved to `at`, and
    // the rows are then hung on the page that it really shows.
    if (strip_) {
        strip_->showAtOnce(at);
        strip_->holdOnPage(*rows_, strip_->currentIndex());
    }
    quiet_ = false;
    refill();
}

void HeldRowPager::refill() {
    // The last page may be short: 23 records at 10 a page leave 23 - 20 = 3 rows on page 2. Past
    // the end the difference is negative and no row shows. With `fullPages` the filler is also
    // called for places beyond the last record.
    rows_->setCount(held_.fullPages ? held_.perPage : std::clamp(records_ - firstOnPage(), 0, held_.perPage));
}

/// The rows go along to the page.
void HeldRowPager::swipedTo(int page) {
    strip_->holdOnPage(*rows_, page);
    refill();
    if (!quiet_) turned_(page);
}

void HeldRowPager::turnedTo(int page) {
    refill();
    turned_(page);
}

// A list whose pages are counted by whoever made it.

Ref<CountedRowPager> CountedRowPager::create(const Look& look, Ref<RowListBase> rows, Callback<void(int)> turned) {
    return make<CountedRowPager>(look, std::move(rows), std::move(turned));
}

void CountedRowPager::build() {
    RowPager::build();
    // `count_` is still 0, so a count of 1 differs from it and makes the strip build its list.
    place(1, 0, false);
}

void CountedRowPager::setPages(int count, int current) { place(std::max(count, 1), current, false); }

void CountedRowPager::swipedTo(int page) {
    // The rows arrive with their old contents; filling them for the new page is up to the receiver
    // of `turned_`.
    strip_->holdOnPage(*rows_, page);
    turned_(page);
}

void CountedRowPager::turnedTo(int page) { turned_(page); }

// A list that the server pages.

Ref<ServedRowPager> ServedRowPager::create(const Look& look, Ref<RowListBase> rows, Callback<void(int)> turned) {
    return make<ServedRowPager>(look, std::move(rows), std::move(turned));
}

/// The strip is built at the first reply.
void ServedRowPager::build() { RowPager::build(); }

bool ServedRowPager::accept(int page, int pageCount) {
    if (nav_) {
        // `before` is the page of the previous reply, or 0 when there was none, so a first reply
        // does not ask again. With `AskFirst`, a list on page 3 of 5 that is told of 4 pages shows
        // the reply and then asks for index 0.
        const int before = std::exchange(replyPage_, std::max(page, 1));
        const bool recounted = pageCount != serverCount_.value_or(0);
        serverCount_ = pageCount;
        nav_->setCurrentPage(replyPage_);
        nav_->setTotalPage(pageCount);
        if (newCount_ == NewPageCount::AskFirst && recounted && before > 1) turned_(0);
        return true;
    }
    // With `KeepPages` only the first reply brings a new count. Otherwise the counts are compared,
    // and an empty `serverCount_` differs from any number.
    const bool newCount = newCount_ != NewPageCount::KeepPages ? serverCount_ != pageCount : !serverCount_;
    // The exchange comes first so that short-circuiting cannot skip it and leave `anew_` set for a
    // later reply.
    rebuild_ = std::exchange(anew_, false) || newCount || (stale_ == StaleReply::ShowAndRebuildFirst && page == 1);
    const bool inView = page == strip_->currentIndex() + 1;
    const bool exempt = stale_ == StaleReply::Show || stale_ == StaleReply::ShowAndRebuildFirst ||
                        stale_ == StaleReply::ShowAndTurnTo ||
                        (stale_ == StaleReply::DropUnlessPageZero && page == 0) ||
                        (stale_ == StaleReply::DropUnlessNoPages && pageCount == 0);
    // A dropped reply leaves `serverCount_` and `replyPage_` alone. With the strip at index 2, a
    // reply for page 2 is stale, as page 3 is in view, and index 2 is asked for again.
    if (!rebuild_ && !inView && !exempt) {
        turned_(strip_->currentIndex());
        return false;
    }
    serverCount_ = pageCount;
    replyPage_ = page;
    return true;
}

void ServedRowPager::show(int count) {
    if (strip_) {
        // A list that keeps its pages has none while it has no rows, and builds them for the count of a reply with
        // rows.
        if (count == 0 && newCount_ == NewPageCount::KeepPages) {
            // `serverCount_` is known by now, so `KeepPages` would see no new count in the next
            // reply; `anew_` makes it rebuild all the same.
            rebuild_ = false;
            anew_ = true;
            count_ = 0;
            restart(0);
            if (rows_->parent()) rows_->removeFromParent();
            return clear();
        }
        if (std::exchange(rebuild_, false)) {
            // `accept` has to come before: it sets `rebuild_` and `serverCount_` together. A count
            // of 0 still gets one page.
            count_ = std::max(1, *serverCount_);
            restart(count_);
        }
        // A page of 0, or one beyond the count, has nowhere to show.
        if (!strip_->holdOnPage(*rows_, replyPage_ - 1)) return clear();
        if (stale_ == StaleReply::ShowAndTurnTo) {
            // Without this the turn would reach `swipedTo` and ask for the page whose rows have
            // just come.
            quiet_ = true;
            strip_->showAtOnce(replyPage_ - 1);
            quiet_ = false;
        }
    }
    rows_->setCount(count);
}

void ServedRowPager::clear() { rows_->setCount(0); }

/// The strip reports its return to the first page, which is asked for through `swipedTo`.
void ServedRowPager::restart(int count) {
    // Read before the reset, which takes the strip to page 0.
    const bool away = strip_->currentIndex() != 0;
    strip_->resetList(pages(count));
    if (away && asksFirstTwice_ && !quiet_) turned_(0);
}

void ServedRowPager::toFirstQuietly() {
    if (!strip_ || strip_->currentIndex() == 0 || !serverCount_) return;
    // The strip is reset without placing the rows; `show` hangs them on their page after the next
    // accepted reply.
    quiet_ = true;
    strip_->resetList(pages(std::max(1, *serverCount_)));
    quiet_ = false;
}

// The navigator may already stand on a page that was only asked for, so the page of the last reply
// counts; before any reply this is -1.
int ServedRowPager::current() const { return strip_ ? strip_->currentIndex() : replyPage_ - 1; }

/// The rows wait for the reply of the page.
void ServedRowPager::swipedTo(int page) {
    if (!quiet_) turned_(page);
}

void ServedRowPager::turnedTo(int page) { turned_(page); }
