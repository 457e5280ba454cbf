/*
 * Slides pages through a window and marks the settled one on a bar of dots. The pages and their
 * movement belong to `list_`, which the first `resetList` makes. When another page settles, the
 * list calls `settled`, which updates `current_`, marks the dots and reports through `onPage`. A
 * tapped dot sends the list to its page, and the change comes back the same way. `holdOnPage` lets
 * one node travel between the pages.
 */
#include "view/common/lists/ViewScrollHolder.h"

#include <algorithm>

#include "platform/Tween.h"
#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "view/common/lists/ViewScrollLoopList.h"

namespace {

constexpr double barRise = 30;  // from the bottom of the list to the top of the bar
constexpr double dotRadius = 4, largeScale = 1.3, growTime = 0.2;

}  // namespace

/// A page dot.
class IndexPoint final : public Sprite {
public:
    // A new dot is small already, so `setLarge(false)` would return early and leave it undrawn.
    IndexPoint() { draw(); }

    void setLarge(bool large) {
        if (std::exchange(large_, large) == large) return;
        draw();
        // A growth still running would go on changing the scale after it is set back to 1.
        Tween::killTweensOf(this);
        setScale(1);
        if (large) Tween::to(this, growTime).scale(largeScale);
    }

    // Set by `markDot`, and read when the dot is tapped.
    int page = 0;

private:
    void draw() {
        // The area for taps is clear and far wider than the dot, whose radius is 4.
        graphics().clear().beginFill(0, 0).drawCircle(0, 0, large_ ? 12 : 20).endFill();  // takes the taps
        graphics().beginFill(large_ ? 0xFFFFFF : 0x787878).drawCircle(0, 0, dotRadius).endFill();
    }

    bool large_ = false;
};

ViewScrollHolder::ViewScrollHolder(ScrollOptions options) : options_(std::move(options)) {
    if (!options_.window.empty()) setClipRect(options_.window);
}
ViewScrollHolder::~ViewScrollHolder() = default;

void ViewScrollHolder::initList(PageSource pages) {
    if (list_) list_->dispose();
    removeChild(list_);
    removeChild(bar_);
    list_ = make<ViewScrollLoopList>(options_.pageWidth, options_.slipWidth, options_.onBackward, options_.onForward);
    list_->resetList(std::move(pages));
    // Connected after the first fill, so that filling a new list reports no page.
    list_->viewChangeEndHandler = {this, &ViewScrollHolder::settled};
    addChild(list_);
    current_ = 0;
    if (!options_.dots) return;
    // The bar runs across the page as far as the window shows it, so that neither of its ends is cut.
    const double left = options_.window.empty() ? 0 : std::clamp(options_.window.x, 0.0, options_.pageWidth);
    // The left end is the lower bound, so the width is never negative. For pages 600 wide, a
    // window from 50 to 500 gives a bar 450 wide at 50, and one from -20 to 640 a bar of the full
    // 600.
    const double right =
        options_.window.empty() ? options_.pageWidth : std::clamp(options_.window.right(), left, options_.pageWidth);
    bar_ = add(make<NineSlice>(EmbedResource::getEmbedResource("scrollButtom")),
               {left, list_->listHeight() - barRise + buttomBarPostionYOffset});
    bar_->setWidth(right - left);
    // The height comes before the dots, which are centred on it.
    setButtomBarHeight(barHeight_);
    redrawDots();
}

void ViewScrollHolder::resetList(PageSource pages) {
    if (!list_) return initList(std::move(pages));
    list_->resetList(std::move(pages));  // settles on page 0, which `settled` reports when another page was shown
    if (bar_) redrawDots();
}

void ViewScrollHolder::setPageCount(int count) {
    if (!list_) return;
    list_->recount(count);
    if (bar_) redrawDots();
}

int ViewScrollHolder::pageCount() const { return list_ ? list_->viewNum() : 0; }
Node* ViewScrollHolder::pageAt(int index) const { return list_ ? list_->page(index) : nullptr; }
Node* ViewScrollHolder::madePageAt(int index) const { return list_ ? list_->madePage(index) : nullptr; }

void ViewScrollHolder::settled(int page) {
    // The index changes before `onPage` runs, and settling again on the same page reports nothing.
    if (std::exchange(current_, page) == page) return;
    markDot();
    options_.onPage(page);
}

void ViewScrollHolder::redrawDots() {
    for (IndexPoint* dot : std::exchange(dots_, {})) removeChild(dot);
    // The outer dots keep a grown dot's width from the ends of the bar.
    const double edge = 2 * dotRadius * largeScale;
    // One dot more than the gaps that fit: a bar 220.8 wide loses 10.4 at each end, and the 200
    // left hold 10 gaps of 20, so 11 dots. The larger divisor keeps a tiny `pointDistance` from
    // dividing by zero or crowding the dots.
    const int room = toInt(std::max(0.0, bar_->width() - 2 * edge) / std::max(pointDistance, 2 * dotRadius)) + 1;
    const int count = std::max(1, std::min(pageCount(), room));
    // The row is centred: 3 dots 20 apart on a bar 200 wide start at (200 - 40) / 2 = 80.
    const Point first{bar_->x() + (bar_->width() - (count - 1) * pointDistance) / 2 + buttomBarPositionXOffset,
                      bar_->y() + std::floor((bar_->height() - 2) / 2)};
    for (int i = 0; i < count; ++i) {
        IndexPoint* dot = dots_.emplace_back(add(make<IndexPoint>(), first + Point{i * pointDistance, 0}));
        // The page is read at the tap, not captured, because `markDot` renumbers the dots as the
        // pages turn.
        dot->on(EventType::Click).connect(this, [this, dot] { gotoPageByIdx(dot->page); });
    }
    markDot();
}

/// When the bar has no room for every page, its dots stand for the pages around the shown one.
void ViewScrollHolder::markDot() {
    const int count = int(dots_.size());
    // The shown page stays in the middle except near the ends. With 20 pages and 9 dots, page 10
    // gives 6 to 14, page 19 gives 11 to 19, and page 2 gives 0 to 8.
    int page = std::max(0, std::min(current_ - count / 2, pageCount() - count));
    for (IndexPoint* dot : dots_) {
        dot->page = page++;
        dot->setLarge(dot->page == current_);
    }
}

void ViewScrollHolder::watchIndex(int index, int direction) {
    if (list_) list_->watchIndex(index, direction);
}

bool ViewScrollHolder::holdOnPage(Node& content, int index) {
    const auto holder = page<Sprite>(index);
    if (!holder) {
        // Content without a page is taken off, so that it does not stay on a page it no longer
        // belongs to. Its owner should hold a `Ref` of its own, as `RowPager` does with `rows_`.
        if (content.parent()) content.removeFromParent();
        return false;
    }
    if (content.parent() != holder.get()) holder->add(Ref<Node>(&content));
    return true;
}

PageSource PageSource::clearPages(int count, Size size, Callback<void(Sprite& page)> dress) {
    // The size and `dress` are captured by value, since pages are made after this call has
    // returned. The clear ground gives a page without content an area that takes swipes.
    return {count, {forever, [size, dress](int) {
                        const auto page = make<Sprite>();
                        page->graphics().beginFill(0, 0).drawRect(0, 0, size.width, size.height).endFill();
                        dress(*page);
                        return Ref<Node>(page);
                    }}};
}

void ViewScrollHolder::gotoPageByIdx(int page) {
    if (list_) list_->gotoPageByIdx(page);
}

/// The slide toward the page ends as it begins; one that was running ends first, on its own page.
void ViewScrollHolder::showAtOnce(int page) {
    // Two rounds are enough for a slide already running and then the one to `page`; the loop ends
    // sooner when `gotoPageByIdx` returns false.
    for (int slides = 0; slides < 2 && list_ && list_->gotoPageByIdx(page); ++slides)
        Tween::killTweensOf(list_.get(), true);
}

void ViewScrollHolder::setButtomBarHeight(double height) {
    barHeight_ = height;
    // A height of 0 leaves the bar as it is. Without a bar the value waits in `barHeight_` for
    // `initList`.
    if (bar_ && height != 0) bar_->setHeight(height);
}

void ViewScrollHolder::resetWebPageNavPosition(double x, double y) {
    if (list_) list_->resetWebPageNavPosition(x, y);
}

void ViewScrollHolder::dispose() {
    // `list_` is emptied before the list is disposed of, so a call that comes back meanwhile finds
    // no list.
    if (list_) std::exchange(list_, nullptr)->dispose();
    removeChildren();
    bar_ = nullptr;
    // The dots are plain pointers to children just removed, so they must not be kept.
    dots_.clear();
    options_.onPage = nullptr;
}
