#pragma once

#include <algorithm>

#include "components/PageNav.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/ViewScrollHolder.h"

/// How a list of the recharge screens pages its rows: swiped pages with dots on the phone, arrows and a page number
/// on the tablet.
struct PagedRowsLook {
    int perPage;
    Point step;   // from one row to the next
    bool swiped;  // pages that loop under the finger, else a page navigator
    Size page;    // of a swiped page
    double slipWidth;
    Point nav;  // of the navigator, from the list's top left
    Color navInk = 0x5A3A1A;
};

/// One set of rows for the page that shows, filled again whenever another page comes; the filler is given the index
/// of the record in the whole list.
template <class Row>
class PagedRows final : public Sprite {
public:
    struct Source {
        Callback<Ref<Row>()> make;
        Callback<void(Row& row, int index)> fill;
    };

    PagedRows(PagedRowsLook&&, Source) = delete;
    PagedRows(const PagedRowsLook& look, Source source) : look_(look), source_(std::move(source)) {}

    /// Shows `count` records. From the first page when `toFirst`, or when the swiped pages change in number; else the
    /// page that shows stays, or the last page when there are fewer now.
    void setCount(int count, bool toFirst) {
        const int pages = pagesFor(std::size_t(std::max(count, 0)), look_.perPage);
        count_ = std::max(count, 0);
        if (pager_) {
            if (toFirst || pages != pages_) {
                pages_ = pages;
                page_ = 0;
                pager_->resetList(PageSource::clearPages(pages, look_.page));
                pager_->holdOnPage(*rows_, 0);
            }
        } else {
            pages_ = pages;
            page_ = toFirst ? 0 : std::min(page_, pages - 1);
            nav_->setTotalPage(pages);
            nav_->setCurrentPage(page_ + 1);
        }
        refill();
    }
    /// Fills the rows of the page that shows again.
    void refill() { rows_->setCount(std::clamp(count_ - page_ * look_.perPage, 0, look_.perPage)); }
    /// From 0.
    int page() const { return page_; }
    int pageCount() const { return pages_; }
    RowList<Row>* rows() const { return rows_; }
    PageNav* nav() const { return nav_; }
    ViewScrollHolder* pager() const { return pager_; }

private:
    void build() override {
        const PagedRowsLook& look = look_;
        rows_ = RowList<Row>::create(
            {.step = look.step},
            {.make = {this, [this](int) { return source_.make(); }},
             .fill = {this, [this](Row& row, int i) { source_.fill(row, page_ * look_.perPage + i); }}});
        if (look.swiped) {
            pager_ = add(ViewScrollHolder::create({.pageWidth = look.page.width,
                                                   .dots = true,
                                                   .onPage = {this, &PagedRows::swipedTo},
                                                   .slipWidth = look.slipWidth,
                                                   .window = {0, 0, look.page.width, look.page.height + 30}}));
            pager_->resetList(PageSource::clearPages(1, look.page));
            pager_->holdOnPage(*rows_, 0);
        } else {
            addChild(rows_);
            nav_ = add(PageNav::create<CommonPageNav>({this, &PagedRows::turnedTo}, {.color = look.navInk}), look.nav);
        }
        rows_->setCount(0);
    }

    void swipedTo(int page) {
        page_ = page;
        pager_->holdOnPage(*rows_, page);
        refill();
    }

    void turnedTo(int page) {
        page_ = std::clamp(page - 1, 0, pages_ - 1);
        nav_->setCurrentPage(page_ + 1);
        refill();
    }

    const PagedRowsLook& look_;
    Source source_;
    Ref<RowList<Row>> rows_;
    Ref<ViewScrollHolder> pager_;
    Ref<PageNav> nav_;
    int count_ = 0, pages_ = 1, page_ = 0;
};
