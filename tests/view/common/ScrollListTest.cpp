/*
 * Plays drags, flicks, dots and arrows on a strip of pages 400 wide and checks where it comes to
 * rest and what it tells. Pages are named by their index, and shown() finds the one at the origin.
 * A turn notes its direction first, "on" or "back", and then the page. Reading the notes empties
 * them.
 */
#include "PieceBench.h"
#include "view/common/items/ItemPage.h"
#include "view/common/lists/ArrowViewScrollHolder.h"

namespace {

struct PagedList : PieceBench {
    PagedList() { start("android", Size{640, 960}); }

    Ref<Node> newPage(int index) {
        auto page = make<ItemPage>(400, 300);
        page->setName(std::to_string(index));
        ++pagesMade;
        return page;
    }
    // The strip calls the maker for the pages it needs, and pagesMade counts those calls.
    PageSource pages(int count) { return {count, {this, &PagedList::newPage}}; }
    Callback<void(int)> notingPage() {
        return {this, [this](int page) { note(std::to_string(page)); }};
    }
    void showPages(int count) {
        holder = scene->add(ViewScrollHolder::create({400, true, notingPage(), 100, noting("back"), noting("on")}));
        holder->resetList(pages(count));
    }
    /// The page that stands exactly at the origin.
    std::string shown() const {
        // The match is exact, so a strip that is still sliding gives "none". This is how the tests
        // tell rest from movement.
        for (const ItemPage* page : driver.all<ItemPage>()) {
            if (page->localToGlobal().x == 0) return page->name();
        }
        return "none";
    }
    // The swipe takes a full second, so that the distance decides and not the speed: 60 springs
    // back, 150 turns the page. A negative distance goes on to the next page.
    void drag(double distance) {
        driver.swipe({200, 100}, {200 + distance, 100}, 1s);
        driver.wait(100ms);
    }
    // Dots stand 40 apart around the middle at 200: dot 3 of 5 is at 200 + (3 - 2) * 40 = 240.
    // Dividing by 2.0 keeps the half for an even number of dots.
    void tapDot(int dot, int dots) { driver.tapAt({200 + (dot - (dots - 1) / 2.0) * 40, 284}); }

    Ref<ViewScrollHolder> holder;
    int pagesMade = 0;
};

TEST_F(PagedList, ALongDragOrAFlickTurnsThePageAndWrapsAround) {
    showPages(5);
    drag(-60);
    EXPECT_EQ(notes() + shown(), "0");
    drag(-150);
    drag(150);
    EXPECT_EQ(notes(), "on 1 back 0");

    // A flick: the finger goes 90 in all, 50 of it at the release, and the page turns back from 0
    // round to 4.
    stage->press({100, 100});
    stage->move({140, 100});
    driver.wait(150ms);
    stage->release({190, 100});
    driver.wait(500ms);
    EXPECT_EQ(notes(), "back 4");
    EXPECT_EQ(shown(), "4");
}

TEST_F(PagedList, OnePageSpringsBackAndTwoAlternate) {
    showPages(1);
    drag(-150);
    EXPECT_EQ(notes() + shown(), "0");
    // Pages already made can be given in place of a source. The strip was on page 0, so the reset
    // notes nothing.
    holder->resetList(std::vector{newPage(0), newPage(1)});
    drag(150);
    drag(150);
    drag(-150);
    EXPECT_EQ(notes(), "back 1 back 0 on 1");
    EXPECT_EQ(shown(), "1");
}

TEST_F(PagedList, ADotJumpsToItsPageAndAResetReturnsToTheFirst) {
    showPages(5);
    // The dot of the page in view does nothing, and the jump to page 3 is told as one turn.
    tapDot(0, 5);
    tapDot(3, 5);
    EXPECT_EQ(notes(), "on 3");
    holder->resetList(pages(2));
    EXPECT_EQ(notes(), "0");
    holder->resetList(pages(0));
    drag(-150);
    EXPECT_EQ(notes(), "");
}

TEST_F(PagedList, AJumpDuringASlideOnlyFinishesThatSlide) {
    showPages(9);
    holder->watchIndex(0, -1);
    driver.wait(100ms);
    // The slide to page 1 is still under way, so the jump to 6 is dropped. The drags after it go
    // on from page 1, which shows that 6 isn't kept for later.
    holder->gotoPageByIdx(6);
    driver.wait(150ms);
    EXPECT_EQ(notes(), "on 1");
    drag(-40);
    drag(-150);
    EXPECT_EQ(notes(), "on 2");
}

TEST_F(PagedList, TheStripAlwaysComesToRestOnAPage) {
    showPages(5);
    stage->press({200, 100});
    stage->move({215, 100});
    driver.wait(300ms);
    stage->release({215, 100});
    driver.wait(300ms);
    EXPECT_EQ(shown(), "0");

    // The reset comes in the middle of a slide to page 4, which the new list of two doesn't have.
    holder->gotoPageByIdx(4);
    driver.wait(100ms);
    holder->resetList(pages(2));
    driver.wait(500ms);
    EXPECT_EQ(shown(), "0");
}

TEST_F(PagedList, AHugeCountMakesOnlyThePagesAndDotsThatShow) {
    showPages(2'147'483'647);
    // Enough for the page in view and one on either side.
    EXPECT_EQ(pagesMade, 3);
    EXPECT_LT(holder->numChildren(), 20);
    drag(150);
    tapDot(1, 10);  // the ten dots that fit 400 wide stand for the last ten pages
    // The drag wraps from page 0 to the last, 2147483646. The first of the ten dots is page
    // 2147483647 - 10 = 2147483637, so dot 1 is 2147483638.
    EXPECT_EQ(notes(), "back 2147483646 back 2147483638");
    EXPECT_EQ(holder->page(holder->currentIndex())->name(), shown());
}

TEST_F(PagedList, TheLeftArrowBringsTheNextPage) {
    const auto arrows = scene->add(ArrowViewScrollHolder::create({.leftArrow = {0, 320},
                                                                  .rightArrow = {350, 320},
                                                                  .pageWidth = 400,
                                                                  .onPage = notingPage(),
                                                                  .onBackward = noting("back"),
                                                                  .onForward = noting("on")}));
    arrows->resetList(pages(4));
    arrows->setIndex(0, 4);
    driver.tapAt({20, 345});
    // One tap notes the forward callback twice before the page.
    EXPECT_EQ(notes(), "on on 1");
    EXPECT_EQ(arrows->getCurrentIndex(), 1);
    driver.tapAt({370, 345});
    EXPECT_EQ(notes(), "back back 0");
    EXPECT_EQ(arrows->getCurrentIndex(), 0);
}

}  // namespace
