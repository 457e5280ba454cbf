/*
 * Drives held, counted and served row pagers on a bench stage, over a swiped strip of pages or an
 * arrow navigator, and checks the page in view, the rows on it and the turns told to the callback.
 * One row list is handed to the pager, which moves it from page to page. Turns are collected as
 * notes, and reading the notes empties them, so a bare notes() call drops what came before the
 * step under test. A served pager is fed in pairs: accept() takes a reply's page and page count,
 * then show() takes its number of rows.
 */
#include <gtest/gtest.h>

#include <deque>

#include "PieceBench.h"
#include "components/PageNav.h"
#include "platform/display/Bitmap.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/RowPager.h"
#include "view/common/lists/ViewScrollHolder.h"

namespace {

// With 4 records a page, 10 records make 3 pages. No records make no page at all here, while the
// navigator's look below still counts one.
const HeldRowPager::Look swipedLook{.pager = {.page = {400, 300}, .slipWidth = 100, .rowStep = 40, .swiped = true},
                                    .perPage = 4,
                                    .noPageForNone = true};
const HeldRowPager::Look navigatorLook{.pager = {.rowStep = 40, .nav = {100, 200}, .swiped = false}, .perPage = 4};

/// A served list's look over the pager's part of a held one, kept for the whole test as a screen's table is.
const ServedRowPager::Look& served(const HeldRowPager::Look& held, StaleReply stale,
                                   NewPageCount newCount = NewPageCount::Rebuild) {
    // A deque leaves its earlier elements where they are when one is added at the end, so the
    // references returned for earlier cases stay good. A vector could move them.
    static std::deque<ServedRowPager::Look> kept;
    return kept.emplace_back(ServedRowPager::Look{.pager = held.pager, .stale = stale, .newCount = newCount});
}

/// A row names the index that it was filled with.
struct PagerBench : PieceBench {
    PagerBench() { start("android", Size{640, 960}); }

    // The filler gets the index within the page, not the record's. The second row of any page is
    // therefore named "1", whichever record stands there.
    Ref<RowList<Sprite>> makeRows() {
        return RowList<Sprite>::create({.step = {0, 40}},
                                       {.make = {this, [] { return make<Sprite>(); }},
                                        .fill = {this, [](Sprite& row, int i) { row.setName(std::to_string(i)); }}});
    }
    Callback<void(int)> notingTurns() {
        return {this, [this](int page) { note(std::to_string(page)); }};
    }
    /// As the player does: a slide of the strip, or the navigator's arrows.
    void turnTo(RowPager& pager, int page) {
        // The strip reaches the page in one slide and tells one turn. The wait lets the slide end
        // before the caller looks at the page or the rows.
        if (pager.strip()) {
            pager.strip()->gotoPageByIdx(page);
            driver.wait(600ms);
            return;
        }
        // The navigator counts its pages from 1 and the tests count from 0, hence the - 1. It
        // steps a page at a time and tells each one, so going from 0 to 2 notes "1 2". The limit
        // of ten ends the loop if the page is never reached.
        for (int turns = 0; turns < 10 && pager.nav()->currentPage() - 1 != page; ++turns) {
            pager.nav()->currentPage() - 1 < page ? pager.nav()->clickRight() : pager.nav()->clickLeft();
            driver.wait(600ms);  // an arrow takes no second tap at once
        }
    }
    /// Whether the rows stand on the page in view.
    bool rowsInView(const RowPager& pager) const {
        // Without a strip the rows are the pager's own child. With one, their parent must be the
        // page at the current index, and the null check comes first so that rows without a parent
        // can't match a missing page.
        if (!pager.strip()) return rows->parent() == &pager;
        return rows->parent() && rows->parent() == pager.strip()->page(pager.strip()->currentIndex()).get();
    }

    // Made before the constructor's body calls start(). A test that builds several pagers in turn
    // puts a fresh list here for each.
    Ref<RowList<Sprite>> rows = makeRows();
};

/// The phone's strip and the tablet's navigator.
struct Pages : PagerBench, testing::WithParamInterface<bool> {
    bool swiped() const { return GetParam(); }
    const HeldRowPager::Look& look() const { return swiped() ? swipedLook : navigatorLook; }
};
// Each TEST_P of Pages runs twice, for false and for true. The prefix is empty, so the names end
// in /Navigator or /Swiped with nothing before the suite's name.
INSTANTIATE_TEST_SUITE_P(, Pages, testing::Bool(),
                         [](const auto& info) { return info.param ? "Swiped" : "Navigator"; });

TEST_P(Pages, AHeldListKeepsThePageInViewOrTheLastAndTheRowsFollowTheTurns) {
    const auto pager = scene->add(HeldRowPager::create(look(), rows, notingTurns()));
    pager->hold(10, ShownPage::Kept);
    EXPECT_EQ(pager->count(), 3);
    EXPECT_EQ(rows->count(), 4);
    turnTo(*pager, 2);
    EXPECT_EQ(notes(), swiped() ? "2" : "1 2");
    // The third page begins at record 2 * 4 = 8, which leaves 10 - 8 = 2 rows on it.
    EXPECT_EQ(pager->firstOnPage(), 8);
    EXPECT_EQ(rows->count(), 2);
    EXPECT_EQ(rows->row(1)->name(), "1");
    EXPECT_TRUE(rowsInView(*pager));

    struct Case {
        int records;
        ShownPage shown;
        int swipedPage, navigatorPage;  // shown after it
    };
    // The strip goes back to its first page for another count; the navigator keeps its page, or its last.
    for (const Case& next : {Case{12, ShownPage::Kept, 2, 2}, Case{6, ShownPage::Kept, 0, 1},
                             Case{7, ShownPage::Kept, 0, 1}, Case{8, ShownPage::First, 0, 0}}) {
        // Only the case of 12 records needs the strip away from its first page: 12 records are
        // still 3 pages, so page 2 must be kept. The cases run on one pager, each starting from
        // the page that the last one left.
        if (swiped() && next.swipedPage > 0) turnTo(*pager, next.swipedPage);
        notes();
        pager->hold(next.records, next.shown);
        const int page = swiped() ? next.swipedPage : next.navigatorPage;
        EXPECT_EQ(pager->current(), page) << next.records << " records";
        // The last page may be short: 7 records on page 1 leave 7 - 4 = 3 rows, while 12 records
        // on page 2 fill all 4.
        EXPECT_EQ(rows->count(), std::min(4, next.records - 4 * page)) << next.records << " records";
        EXPECT_TRUE(rowsInView(*pager)) << next.records << " records";
    }
}

TEST_P(Pages, AHeldListShowsTheAskedPageAtOnceAlsoForAnotherCount) {
    const auto pager = scene->add(HeldRowPager::create(look(), rows, notingTurns()));
    pager->holdOn(10, 2);
    // Pages of 4: from 3 pages to 4 and to 2, the page asked for and the last when it is beyond.
    for (const auto& [records, asked, shown] : {std::tuple{10, 1, 1}, {14, 3, 3}, {14, 1, 1}, {6, 1, 1}, {6, 5, 1}}) {
        // The page asked for is cut to the last one: 6 records make 2 pages, so asking for page 5
        // shows page 1.
        pager->holdOn(records, asked);
        EXPECT_EQ(pager->current(), shown) << records << " records, page " << asked << ": with no slide";
        EXPECT_EQ(pager->firstOnPage(), 4 * shown);
        EXPECT_TRUE(rowsInView(*pager));
        // As long as the wait for a turn in turnTo(), so a slide begun by the hold would have
        // moved the page by now.
        driver.wait(600ms);
        EXPECT_EQ(pager->current(), shown) << records << " records, page " << asked << ": and it stays";
    }
    // The two looks part here: the strip has no page and hides, while the navigator still says one
    // page.
    pager->holdOn(0, 0);
    EXPECT_EQ(rows->count(), 0);
    if (swiped()) {
        EXPECT_EQ(pager->strip()->pageCount(), 0) << "no records, no page";
        EXPECT_FALSE(pager->strip()->visible());
    } else {
        EXPECT_EQ(pager->nav()->totalPage(), 1);
    }
}

/// A grid of cells, three a row: every page shows all its places, over the grounds of the cells on the phone's pages;
/// and a hold, which the holder asked for, reports no page.
TEST_P(Pages, AHeldGridShowsWholePagesOverItsCellsGroundsAndHoldsReportNoPage) {
    // A copy, since look() returns a constant that the other tests share.
    HeldRowPager::Look grid = look();
    grid.perPage = 6;
    grid.pager.columns = 3;
    grid.pager.pitch = {50, 60};
    grid.cellGround = "itemBlackBg";
    grid.fullPages = true;
    // Cell 4 in rows of three is in column 4 % 3 = 1 and row 4 / 3 = 1, so it stands at 1 * 50 and
    // 1 * 60.
    EXPECT_EQ(grid.pager.cellAt(4).x, 50);
    EXPECT_EQ(grid.pager.cellAt(4).y, 60);
    const auto pager = scene->add(HeldRowPager::create(grid, rows, notingTurns()));
    pager->hold(8, ShownPage::Kept);
    EXPECT_EQ(rows->count(), 6);
    turnTo(*pager, 1);
    // Drops the note of the turn itself, so that the last check sees only what the holds tell.
    notes();
    EXPECT_EQ(pager->firstOnPage(), 6);
    EXPECT_EQ(rows->count(), 6) << "two records and four empty places";
    if (swiped()) {
        const auto page = pager->strip()->page<Sprite>(1);
        EXPECT_EQ(
            std::ranges::count_if(page->children(),
                                  [](const Ref<Node>& child) { return dynamic_cast<Bitmap*>(child.get()) != nullptr; }),
            6)
            << "a ground under each place";
    }
    // 14 records make 3 pages of 6, so page 2 is there to be asked for. The 3 records after it
    // make one page, which brings the pager back to page 0. None of these moves may be noted.
    pager->hold(14, ShownPage::First);
    pager->holdOn(14, 2);
    pager->hold(3, ShownPage::Kept);
    EXPECT_EQ(pager->current(), 0);
    EXPECT_EQ(rows->count(), 6);
    EXPECT_EQ(notes(), "");
}

TEST_P(Pages, CountedPagesAreFilledByTheirMaker) {
    const auto pager = scene->add(CountedRowPager::create(look().pager, rows, notingTurns()));
    pager->setPages(3, 1);
    EXPECT_EQ(pager->current(), swiped() ? 0 : 1) << "the strip starts a new count on its first page";
    // One turn for both looks: the strip slides from 0 to 2 and the navigator steps from 1 to 2.
    // The single note also shows that setPages() told nothing.
    turnTo(*pager, 2);
    EXPECT_EQ(notes(), "2");
    EXPECT_TRUE(rowsInView(*pager));
    pager->setPages(0);
    EXPECT_EQ(pager->count(), 1) << "at least one";
}

using ServedPages = PagerBench;

/// A reply for page 1 while the phone's strip shows page 2 and the count stays.
TEST_F(ServedPages, AStaleReplyIsShownOrAskedAgainAsTheListWants) {
    struct Case {
        StaleReply stale;
        int page, pageCount;
        bool shown;
        std::string asked;
        int inView;  // after it, from 0
    };
    // Replies count pages from 1 and notes from 0. Before each case the strip shows index 1, which
    // is the server's page 2, so a reply for page 1 is late. A dropped reply asks again for the
    // page in view, "1".
    const Case cases[] = {
        {StaleReply::DropUnlessPageZero, 1, 3, false, "1", 1},
        {StaleReply::DropUnlessPageZero, 0, 3, true, "", 1},
        {StaleReply::DropUnlessNoPages, 1, 3, false, "1", 1},
        {StaleReply::DropUnlessNoPages, 1, 0, true, "0", 0},  // a new count builds the strip anew
        {StaleReply::Show, 1, 3, true, "", 1},
        {StaleReply::ShowAndRebuildFirst, 1, 3, true, "0", 0},
        {StaleReply::ShowAndTurnTo, 1, 3, true, "", 0},
    };
    for (const Case& reply : cases) {
        // Takes the last case's pager off the scene. The fresh rows below then have no parent and
        // no count left over from it.
        scene->removeChildren();
        rows = makeRows();
        const auto pager = scene->add(ServedRowPager::create(served(swipedLook, reply.stale), rows, notingTurns()));
        ASSERT_TRUE(pager->accept(1, 3));
        pager->show(4);
        turnTo(*pager, 1);
        EXPECT_EQ(notes(), "1");
        ASSERT_TRUE(pager->accept(2, 3));
        pager->show(4);
        EXPECT_TRUE(rowsInView(*pager));

        const std::string name = std::to_string(int(reply.stale)) + ", page " + std::to_string(reply.page) + " of " +
                                 std::to_string(reply.pageCount);
        // False means that the reply is dropped: show() must not follow, and the 4 rows of the
        // page in view stay.
        const bool shown = pager->accept(reply.page, reply.pageCount);
        EXPECT_EQ(shown, reply.shown) << name;
        if (shown) pager->show(2);
        EXPECT_EQ(notes(), reply.asked) << name;
        EXPECT_EQ(pager->current(), reply.inView) << name;
        if (shown && reply.page >= 1) {
            // The rows go to the reply's page even when another is in view: with Show, they stand
            // on index 0 while the strip stays on 1.
            EXPECT_EQ(rows->parent(), pager->strip()->page(reply.page - 1).get()) << name << ": on its own page";
            EXPECT_EQ(rows->count(), 2) << name;
        } else if (!shown) {
            EXPECT_EQ(rows->count(), 4) << name << ": the rows stay";
        }
    }
}

/// The strip on page 3 of 5, and a reply for page 3 whose count is 6: each served list as it is made.
TEST_F(ServedPages, AReplyWithANewPageCountKeepsThePageOrStartsTheStripAnewAsTheListWants) {
    struct Case {
        const char* list;
        StaleReply stale;
        NewPageCount newCount;
        int pages, inView;  // after it, from 0
        std::string asked;
    };
    // Every reply here is for the page in view, index 2, so it isn't late and even the dropping
    // lists accept it. A rebuilt strip starts on its first page and notes "0". The last list also
    // ends on index 2, the reply's page, and that turn isn't noted.
    const Case cases[] = {
        {"the rankings", StaleReply::Show, NewPageCount::KeepPages, 5, 2, ""},
        {"the chamber's members and applications", StaleReply::DropUnlessNoPages, NewPageCount::Rebuild, 6, 0, "0"},
        {"the chamber's log and the soul exchange", StaleReply::Show, NewPageCount::Rebuild, 6, 0, "0"},
        {"another chamber's members", StaleReply::ShowAndRebuildFirst, NewPageCount::Rebuild, 6, 0, "0"},
        {"the chamber list", StaleReply::DropUnlessPageZero, NewPageCount::Rebuild, 6, 0, "0"},
        {"the flower log", StaleReply::ShowAndTurnTo, NewPageCount::Rebuild, 6, 2, "0"},
    };
    for (const Case& list : cases) {
        scene->removeChildren();
        rows = makeRows();
        const auto pager =
            scene->add(ServedRowPager::create(served(swipedLook, list.stale, list.newCount), rows, notingTurns()));
        ASSERT_TRUE(pager->accept(1, 5));
        pager->show(4);
        turnTo(*pager, 2);
        ASSERT_TRUE(pager->accept(3, 5));
        pager->show(4);
        EXPECT_EQ(notes(), "2");

        ASSERT_TRUE(pager->accept(3, 6)) << list.list;
        pager->show(3);
        EXPECT_EQ(notes(), list.asked) << list.list;
        EXPECT_EQ(pager->strip()->pageCount(), list.pages) << list.list;
        EXPECT_EQ(pager->current(), list.inView) << list.list;
        // Where a rebuilt strip shows index 0, these rows stand out of view on index 2, and the
        // noted "0" is the request for the page in view.
        EXPECT_EQ(rows->parent(), pager->strip()->page(2).get()) << list.list << ": on the reply's page";
        EXPECT_EQ(rows->count(), 3) << list.list;
        driver.wait(600ms);
        EXPECT_EQ(pager->current(), list.inView) << list.list << ": and it stays";
        EXPECT_EQ(notes(), "") << list.list;
    }
}

/// The navigator of a list that goes back to its first page at a new count, as the store's does; another asks nothing.
TEST_F(ServedPages, ANavigatorAsksForTheFirstPageAtANewCountUnlessItShowedIt) {
    for (const NewPageCount newCount : {NewPageCount::AskFirst, NewPageCount::Rebuild}) {
        scene->removeChildren();
        rows = makeRows();
        const auto pager =
            scene->add(ServedRowPager::create(served(navigatorLook, StaleReply::Show, newCount), rows, notingTurns()));
        const bool asks = newCount == NewPageCount::AskFirst;
        // What counts is the page shown before the reply. Page 1 of 4 follows page 3, so the first
        // page is asked for, but page 1 of 5 follows page 1 and asks nothing. The first reply has
        // no earlier count to differ from, and an unchanged count asks nothing.
        for (const auto& [page, pageCount, asked] :
             {std::tuple{2, 3, ""}, {3, 3, ""}, {3, 2, "0"}, {1, 4, "0"}, {1, 5, ""}, {2, 5, ""}}) {
            ASSERT_TRUE(pager->accept(page, pageCount));
            pager->show(3);
            EXPECT_EQ(notes(), asks ? asked : "") << "page " << page << " of " << pageCount;
            // The navigator shows the reply's page as it comes, even page 3 of 2.
            EXPECT_EQ(pager->nav()->currentPage(), page);
            EXPECT_EQ(rows->count(), 3);
        }
    }
}

/// The strip of a list that keeps its pages is built anew only when it is told, and then by a reply that has rows.
TEST_F(ServedPages, AStripThatKeepsItsPagesIsBuiltAnewWhenTold) {
    const auto pager = scene->add(
        ServedRowPager::create(served(swipedLook, StaleReply::Show, NewPageCount::KeepPages), rows, notingTurns()));
    ASSERT_TRUE(pager->accept(1, 5));
    pager->show(4);
    EXPECT_EQ(pager->strip()->pageCount(), 5) << "the first reply builds it";
    turnTo(*pager, 2);
    notes();
    // Fewer pages and more pages alike leave the strip at the 5 that its first reply built.
    for (const int pageCount : {4, 6}) {
        ASSERT_TRUE(pager->accept(3, pageCount));
        pager->show(4);
        EXPECT_EQ(pager->strip()->pageCount(), 5);
        EXPECT_TRUE(rowsInView(*pager));
    }
    EXPECT_EQ(notes(), "");

    // The order to build anew outlasts the empty reply: that one only removes the pages, the next
    // builds 6, and this uses the order up, so the count of 7 after it changes nothing.
    pager->anewAtNextReply();
    ASSERT_TRUE(pager->accept(0, 0));
    pager->show(0);
    EXPECT_EQ(rows->count(), 0);
    EXPECT_EQ(pager->current(), 0);
    EXPECT_EQ(pager->strip()->pageCount(), 0) << "a reply without rows takes the pages away";
    EXPECT_EQ(notes(), "0");
    ASSERT_TRUE(pager->accept(1, 6));
    pager->show(4);
    EXPECT_EQ(pager->strip()->pageCount(), 6) << "a reply without rows leaves the building to the next";
    EXPECT_TRUE(rowsInView(*pager));
    ASSERT_TRUE(pager->accept(1, 7));
    pager->show(4);
    EXPECT_EQ(pager->strip()->pageCount(), 6);
    EXPECT_EQ(notes(), "");
}

TEST_F(ServedPages, AReplyAfterAChangeOfListBuildsTheStripAnewAndTheTabletFollowsEveryReply) {
    const auto pager = scene->add(ServedRowPager::create(served(swipedLook, StaleReply::Show), rows, notingTurns()));
    ASSERT_TRUE(pager->accept(1, 3));
    pager->show(4);
    turnTo(*pager, 2);
    ASSERT_TRUE(pager->accept(3, 3));
    pager->show(4);
    notes();
    // The count stays at 3, so without this call nothing would make the strip leave index 2 for a
    // reply about page 1.
    pager->anewAtNextReply();
    EXPECT_EQ(pager->current(), 2) << "what is shown stays until the reply";
    ASSERT_TRUE(pager->accept(1, 3));
    pager->show(3);
    EXPECT_EQ(pager->current(), 0);
    EXPECT_EQ(notes(), "0") << "the strip's return to its first page is told";
    EXPECT_TRUE(rowsInView(*pager));

    // The tablet's pager gets rows of its own, since the phone's pager is still on the scene with
    // the shared ones.
    const auto tablet = scene->add(
        ServedRowPager::create(served(navigatorLook, StaleReply::DropUnlessPageZero), makeRows(), notingTurns()));
    // The navigator moves to whatever page a reply names, so no reply is late and even the
    // dropping list accepts them all. Page 0 of 0 reads as 1/1.
    for (const auto& [page, pageCount, shown] : {std::tuple{3, 5, "3/5"}, {0, 0, "1/1"}, {2, 4, "2/4"}}) {
        EXPECT_TRUE(tablet->accept(page, pageCount));
        EXPECT_EQ(std::to_string(tablet->nav()->currentPage()) + "/" + std::to_string(tablet->nav()->totalPage()),
                  shown);
    }
}

}  // namespace
