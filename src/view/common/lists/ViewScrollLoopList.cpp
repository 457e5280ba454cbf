/*
 * Moves a strip of three page slots under the finger or on request, and refills the slots when a
 * slide ends. Drags, flicks and requested pages meet in move, which starts a slide or hurries the
 * running one; the slide's end calls settle, which puts the target page in the middle slot and the
 * strip back home. sliding_ and target_ carry the state between the two, and moveEnd waits until
 * fingerDown_ is cleared.
 */
#include "view/common/lists/ViewScrollLoopList.h"

#include "platform/Clock.h"
#include "platform/Tween.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"

namespace {

enum Slot { previousSlot, shownSlot, nextSlot };

constexpr double followTime = 0.1, slideTime = 0.4, returnTime = 0.2, hurryTime = 0.08;  // seconds
constexpr double tapSlack = 20;    // a strip that has moved no further was tapped
constexpr double fastShare = 0.8;  // of the slip width: a finger that covers this in a frame turns the page

/// A still of the page, for the slot that it cannot be in at the same time.
Ref<Node> stillOf(const Node* page) {
    // With two pages the previous and the next are the same node, which has one parent. The
    // picture is in the page's own coordinates, so its y and scale are copied; fill sets x.
    auto still = make<Sprite>();
    still->setTouchable(false);
    const Rect area = page ? page->localBounds() : Rect{};
    const int width = toInt(std::ceil(area.width)), height = toInt(std::ceil(area.height));
    if (area.empty() || !Image::isSaneSize(width, height)) return still;
    const auto picture = make<Image>(width, height);
    picture->draw(*page, Matrix::translation(-area.x, -area.y));
    still->add(make<Bitmap>(picture), area.topLeft());
    still->setY(page->y());
    still->setScaleX(page->scaleX());
    still->setScaleY(page->scaleY());
    return still;
}

}  // namespace

ViewScrollLoopList::ViewScrollLoopList(double pageWidth, double slipWidth, Callback<> onBackward, Callback<> onForward)
    : pageWidth_(pageWidth),
      slipWidth_(slipWidth),
      onBackward_(std::move(onBackward)),
      onForward_(std::move(onForward)) {}

void ViewScrollLoopList::build() {
    // With pages 550 wide the slots start at 0, 550 and 1100, and the strip rests at -550.
    for (int slot : {previousSlot, shownSlot, nextSlot}) {
        slots_[slot] = add(make<Sprite>(), {slot * pageWidth_, 0});
        slots_[slot]->setTouchable(false);
    }
    setX(home());
}

void ViewScrollLoopList::resetList(PageSource pages) {
    pages_ = std::move(pages);
    settle(0);
}

void ViewScrollLoopList::recount(int count) {
    pages_.recount(count);
    settle(0);
}

void ViewScrollLoopList::dispose() {
    // First, since the end of a slide would run settle and fill the slots again.
    Tween::killTweensOf(this);
    for (Sprite* slot : slots_) slot->removeChildren();
    removeChildren();
    pages_ = {};
}

int ViewScrollLoopList::pageAfter(int page, Step step) const {
    // Adding the count keeps a step back from page 0 positive: of 5 pages, (0 - 1 + 5) % 5 gives
    // 4.
    return pages_.count == 0 ? 0 : int((s64(page) + step + pages_.count) % pages_.count);
}

void ViewScrollLoopList::watchIndex(int index, int direction) {
    const Step step = index < 0 || (index == 0 && direction == -1) ? Forward : Backward;
    move(step, pageAfter(current_, step));
}

bool ViewScrollLoopList::gotoPageByIdx(int page) {
    if (page < 0 || page >= pages_.count || page == current_) return false;
    move(page > current_ ? Forward : Backward, page);
    return true;
}

void ViewScrollLoopList::slipStart() {
    pointerBefore_ = pointerNow_ = Stage::instance()->pointerPosition().x;
    grabbedAt_ = draggedTo_ = x();
    fingerDown_ = true;
    Clock::frame().connect(this, &ViewScrollLoopList::samplePointer);
}

void ViewScrollLoopList::samplePointer() {
    pointerBefore_ = std::exchange(pointerNow_, Stage::instance()->pointerPosition().x);
    listener(position());
}

void ViewScrollLoopList::slowMove(int, Point start, Point current) {
    draggedTo_ = grabbedAt_ + current.x - start.x;
    // Its end calls moveEnd, which does nothing while the finger is down and judges the drag if it
    // has gone by then.
    Tween::to(this, followTime).x(draggedTo_).replace().onComplete({this, &ViewScrollLoopList::moveEnd});
}

void ViewScrollLoopList::slipEnd(Flick horizontal, Flick vertical) {
    fingerDown_ = false;
    flick_ = horizontal;
    if (std::abs(draggedTo_ - grabbedAt_) > tapSlack) {
        takeTouches(false);
        moveEnd();
    } else if (!Tween::isTweening(this) && (sliding_ || x() != home())) {
        moveEnd();  // the finger had come to rest, so nothing else would bring the strip home
    }
    Clock::frame().disconnect(this, &ViewScrollLoopList::samplePointer);
    moveEndListener(horizontal, vertical);
}

void ViewScrollLoopList::slipBack(Point) {
    Tween::killTweensOf(this);
    // The drag now measures 0, so slipEnd moves the strip only if it was caught in mid-slide or
    // away from home.
    setX(draggedTo_ = grabbedAt_);
    slipEnd(Flick::None, Flick::None);
}

void ViewScrollLoopList::mainScene(Flick horizontal, Flick) {
    fingerDown_ = false;
    flick_ = horizontal;
    moveEnd();
    takeTouches(false);
}

void ViewScrollLoopList::moveEnd() {
    if (fingerDown_) return;
    const Flick flick = std::exchange(flick_, Flick::None);
    // A flick is named for where the finger goes, a step for the page that comes.
    const Step step = flick == Flick::None ? stepOfDrag() : flick == Flick::Backward ? Forward : Backward;
    move(step, pageAfter(current_, step));
}

ViewScrollLoopList::Step ViewScrollLoopList::stepOfDrag() const {
    // Judged by where the finger took the strip: the strip follows it a little behind, and a quick swipe lets go
    // before the strip has caught up.
    const double pulled = draggedTo_ - home(), lastFrame = pointerNow_ - pointerBefore_;
    if (pulled == 0) return Stay;
    // With a slip width of 200, a pull of 180 falls short, yet turns the page if more than 160 of
    // it came in the last frame.
    if (pulled > slipWidth_ || lastFrame > fastShare * slipWidth_) return Backward;
    return pulled < -slipWidth_ || lastFrame < -fastShare * slipWidth_ ? Forward : Stay;
}

void ViewScrollLoopList::move(Step step, int target) {
    if (pages_.count < 2) {
        fill(shownSlot, pages_.at(0));
        Tween::to(this, slideTime).x(home()).replace();
        return takeTouches(true);
    }
    if (sliding_) {  // what is asked meanwhile only hurries the slide
        // Goes on to the side where the strip already leans; target_ stays, so it lands on the
        // page first asked for.
        if (x() != home()) return slideTo(x() < home() ? 2 * home() : 0, hurryTime);
        if (!Tween::isTweening(this)) settle(target_);
        return;
    }
    sliding_ = true;
    target_ = target;
    // With pages 550 wide, forward ends at -1100 and backward at 0.
    slideTo(home() - double(step) * pageWidth_, step == Stay ? returnTime : slideTime);
    if (step != Stay) step == Forward ? slipRight() : slipLeft();
}

void ViewScrollLoopList::slideTo(double x, double seconds) {
    Tween::to(this, seconds).x(x).replace().onComplete({this, [this, page = target_] { settle(page); }});
}

void ViewScrollLoopList::settle(int page) {
    if (page >= pages_.count) page = 0;  // the list has shrunk during the slide
    Node* previous = pages_.at(pageAfter(page, Backward));
    fill(previousSlot, pages_.count == 2 ? stillOf(previous).get() : previous);
    fill(nextSlot, pages_.at(pageAfter(page, Forward)));
    // Last, because a single page is asked for by all three slots and stays where it is put last.
    fill(shownSlot, pages_.at(page));
    setX(draggedTo_ = home());
    takeTouches(true);
    sliding_ = false;
    current_ = page;
    // Called after the state is reset, so a handler that asks for another page starts a new slide.
    viewChangeEndHandler(page);
}

void ViewScrollLoopList::fill(int slot, Node* page) {
    slots_[slot]->removeChildren();
    if (!page) return;
    slots_[slot]->addChild(page);
    page->setX(0);
}

void ViewScrollLoopList::takeTouches(bool takes) {
    setTouchable(takes);
    setChildrenTouchable(takes);
}
