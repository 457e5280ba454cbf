#pragma once

#include "platform/display/Sprite.h"
#include "view/common/lists/PageSource.h"

class IndexPoint;
class NineSlice;
class ViewScrollLoopList;

struct ScrollOptions {
    double pageWidth = 0;
    bool dots = false;                 // a bar with a dot for each page
    Callback<void(int page)> onPage;   // another page is shown now
    double slipWidth = 200;            // a longer drag turns the page
    Callback<> onBackward, onForward;  // a slide starts
    Rect window;                       // the part of a page that shows, dots and all; the neighbours stay unseen
};

/// Looping pages that are swiped one at a time. The neighbours lie beside the shown page, and the holder clips them
/// away outside its `window`.
///
///     pager_ = add(ViewScrollHolder::create({.pageWidth = 550, .dots = true, .onPage = {this, &Shop::ask},
///                                            .window = {0, 0, 550, 300}}), {20, 90});
///     pager_->resetList({pagesFor(items.size(), 8), {this, &Shop::newPage}});  // the pages are made as they come near
///     pager_->page<ItemPage>(pager_->currentIndex())->setListData(cells);
class ViewScrollHolder : public Sprite {
public:
    static Ref<ViewScrollHolder> create(const ScrollOptions& options) { return make<ViewScrollHolder>(options); }
    explicit ViewScrollHolder(ScrollOptions options);
    ~ViewScrollHolder() override;

    /// Shows page 0. The first call builds the list and reports nothing; a later one reports page 0, once, when
    /// another page was shown.
    void resetList(PageSource pages);
    /// Another count of the pages that the last `resetList` makes: those made below it are kept, and page 0 shows
    /// as after `resetList`. Nothing before the first `resetList`.
    void setPageCount(int count);
    /// Builds the list and the bar anew.
    void initList(PageSource pages);
    int currentIndex() const { return current_; }
    int pageCount() const;
    /// Made now if need be; empty outside the pages.
    template <class T = Node>
    Ref<T> page(int index) const {
        return cast<T>(pageAt(index));
    }
    /// Null for a page that has not been made yet.
    template <class T = Node>
    Ref<T> madePage(int index) const {
        return cast<T>(madePageAt(index));
    }

    /// One page on: forward for an index below 0, backward above 0; for 0, forward when the direction is -1.
    void watchIndex(int index, int direction);
    /// Puts `content` on page `index`, or takes it off the strip when there is no such page; says which.
    bool holdOnPage(Node& content, int index);
    void gotoPageByIdx(int page);
    /// Shows `page` with no slide to it, and reports it as `gotoPageByIdx` does. Nothing for the page shown or one
    /// outside the pages.
    void showAtOnce(int page);
    /// 0 is the picture's own height. Dots that exist stay where they are.
    void setButtomBarHeight(double height);
    void resetWebPageNavPosition(double x, double y);
    void dispose();

    // Read when the bar and the dots are built.
    double buttomBarPostionYOffset = 0, buttomBarPositionXOffset = 0, pointDistance = 40;

private:
    Node* pageAt(int index) const;
    Node* madePageAt(int index) const;
    void settled(int page);
    void redrawDots();
    void markDot();

    ScrollOptions options_;
    Ref<ViewScrollLoopList> list_;
    Ref<NineSlice> bar_;
    std::vector<Ref<IndexPoint>> dots_;
    double barHeight_ = 0;
    int current_ = 0;
};
