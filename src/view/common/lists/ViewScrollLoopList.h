#pragma once

#include <array>

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/lists/IScrollList.h"

/// A looping carousel: a strip of three slots, for the previous, the shown and the next page, that moves as a whole.
/// Forward moves the strip left.
class ViewScrollLoopList final : public Sprite, public IScrollList, public ISlip {
public:
    /// A drag beyond the slip width turns the page. The two handlers run when a slide starts.
    ViewScrollLoopList(double pageWidth, double slipWidth, Callback<> onBackward = {}, Callback<> onForward = {});

    /// Settles on page 0 at once; a slide that is running still ends on its own page.
    void resetList(PageSource pages) override;
    /// The same with another count of the same pages, keeping those made below it.
    void recount(int count);
    int viewNum() const override { return pages_.count; }
    void setViewNum(int count) override { pages_.count = std::max(count, 0); }
    double listHeight() const override { return height(); }
    void setListHeight(double height) override { setHeight(height); }
    void watchIndex(int index, int direction) override;
    void dispose() override;

    int currentIndex() const { return current_; }
    Node* page(int index) { return pages_.at(index); }
    Node* madePage(int index) const { return pages_.made(index); }
    /// Slides one slot toward the page and lands on it. False for the shown page and for one that does not exist.
    bool gotoPageByIdx(int page);

    void slipStart() override;
    void slowMove(int touchId, Point start, Point current) override;
    void slipEnd(Flick horizontal, Flick vertical) override;
    /// At once, so that what lies under the finger is the page that stays.
    void slipBack(Point start) override;
    void slipLeft() { onBackward_(); }
    void slipRight() { onForward_(); }
    /// Ends a swipe that another container has followed, and takes no touches until it has settled.
    void mainScene(Flick horizontal, Flick vertical);
    void moveEnd();

    Callback<void(Point strip)> listener;                              // each frame while the finger is down
    Callback<void(Flick horizontal, Flick vertical)> moveEndListener;  // at the release

private:
    void build() override;
    enum Step { Backward = -1, Stay = 0, Forward = 1 };

    double home() const { return -pageWidth_; }
    int pageAfter(int page, Step step) const;
    Step stepOfDrag() const;
    void samplePointer();
    void move(Step step, int target);
    void slideTo(double x, double seconds);
    void settle(int page);
    void fill(int slot, Node* page);
    void takeTouches(bool takes);

    const double pageWidth_, slipWidth_;
    const Callback<> onBackward_, onForward_;
    std::array<Ref<Sprite>, 3> slots_;
    PageSource pages_;
    int current_ = 0, target_ = 0;
    bool sliding_ = false, fingerDown_ = false;
    double grabbedAt_ = 0, pointerBefore_ = 0, pointerNow_ = 0;
    double draggedTo_ = 0;  // where the finger takes the strip, which follows it
    Flick flick_ = Flick::None;
};
