/*
 * Moves a holder sprite inside a clipped view: its position is the scroll offset, 0 at the start
 * and negative further on. A press hands the holder to the platform's drag while a frame handler
 * samples its movement; the release turns the last sample into a fling or a short glide, and
 * content left out of range springs back. A press, a refresh and rollTo first call stopMotion, so
 * that an older fling or tween does not go on moving the holder. Bar lengths are measured only in
 * resizeScrollBar, and they also decide whether an axis can be dragged.
 */
#include "components/Scroller.h"

#include "platform/Clock.h"
#include "platform/Tween.h"
#include "platform/display/Stage.h"

namespace {

constexpr double cornerDiameter = 10;
constexpr double barThickness = 5, shortestBar = 15, barAlpha = 0.5;
constexpr double barFadeDelay = 2, barFadeTime = 1, settleTime = 1;  // seconds
constexpr double coverDistance = 50;                                 // a press that strays farther taps nothing
constexpr int releasePriority = 9999;
constexpr double nearEnough = 2;  // a settled scroll may stop this short of an end, as the device's pixels round it

// The fling, in pixels and frames.
constexpr double slowestFling = 5, restingSpeed = 1;
constexpr double friction = 0.8, edgeFriction = 0.7;
constexpr double fastestOutward = 12, shareOfRoomLeft = 0.3;

void fillRounded(Shape* shape, Size size, double alpha) {
    shape->graphics().clear();
    if (size.width > 0 && size.height > 0)
        shape->graphics().beginFill(0, alpha).drawRoundRect(0, 0, size.width, size.height, cornerDiameter);
}

// The bar is to the view as the view is to the content: 100 over 400 gives 25, while 100 over 1000
// gives 10, raised to 15. Content up to one pixel longer than the view counts as fitting and gives
// 0.
double barLengthFor(double view, double content) {
    return view < content - 1 ? std::max(shortestBar, view * view / content) : 0;
}

}  // namespace

Scroller::Scroller() = default;

Scroller::Scroller(Size view, DirectionType direction, Node* content) : content_(content), direction_(direction) {
    horizontal_.view = view.width;
    vertical_.view = view.height;
}

void Scroller::build() {
    container_ = add(make<Sprite>());
    cover_ = make<Sprite>();
    vertical_.bar = add(make<Shape>());
    horizontal_.bar = add(make<Shape>());
    update();
    if (!direction_) return;
    setHorizontalScroll(direction_ == DirectionType::HORIZOTAL);
    setVerticalScroll(direction_ == DirectionType::VERTICAL);
    setScrollDrag(true);
    setViewport(content_);
}

void Scroller::setWidth(double width) {
    horizontal_.view = width;
    update();
}

void Scroller::setHeight(double height) {
    vertical_.view = height;
    update();
}

void Scroller::setViewport(Node* content) {
    content_ = content;
    container_->removeChildren();
    if (content) container_->addChild(content);
    update();
}

void Scroller::update() {
    stopMotion();
    const Size view{horizontal_.view, vertical_.view};
    fillRounded(this, view, 0);
    setClipRect(Rect{0, 0, view.width, view.height});  // a rounded mask would cost a layer at every frame

    // The holder's own area lets the gaps between rows be grabbed too.
    container_->setPosition(0, 0);
    // The holder's own fill counts in its bounds, and so does the cover's while it is a child of
    // the holder. Both are cleared before measuring, or content that shrank would keep its former
    // extent.
    container_->graphics().clear();
    cover_->graphics().clear();
    fillRounded(container_, container_->localBounds().size(), 0);
    cover_->graphics().beginFill(0, 0).drawRect(container_->localBounds());
    resizeScrollBar();
}

void Scroller::resizeScrollBar() {
    horizontal_.barLength = barLengthFor(horizontal_.view, container_->width());
    vertical_.barLength = barLengthFor(vertical_.view, container_->height());
    fillRounded(horizontal_.bar, {horizontal_.barLength, barThickness}, barAlpha);
    fillRounded(vertical_.bar, {barThickness, vertical_.barLength}, barAlpha);
    horizontal_.bar->setPosition(0, vertical_.view - barThickness);
    vertical_.bar->setPosition(horizontal_.view - barThickness, 0);
    // The bars stay hidden until the next press or rollTo; a fade still running would go on
    // changing the alpha.
    for (const Axis* axis : {&horizontal_, &vertical_}) {
        Tween::killTweensOf(axis->bar);
        axis->bar->setAlpha(0);
    }
    moveBars();
}

void Scroller::setDisplayList(const DisplayUtils::Items& items, double itemSize, DirectionType direction, double gap) {
    const Ref<Sprite> content = cast<Sprite>(content_);
    for (const auto& earlier : std::exchange(listed_, {items.begin(), items.end()})) content->removeChild(earlier);
    double along = 0;
    for (const auto& item : listed_) {
        content->add(item, direction == DirectionType::VERTICAL ? Point{0, along} : Point{along, 0});
        // Items of 40 with a gap of 5 start at 0, 45 and 90, whatever their real size.
        along += itemSize + gap;
    }
    update();
}

void Scroller::setScrollDrag(bool draggable) {
    draggable_ = draggable;
    if (draggable) return container_->on(EventType::PointerDown).connect(this, &Scroller::press);
    container_->on(EventType::PointerDown).disconnect(this);
    // A press may be under way, and its handlers must not outlive the switch.
    endPress();
    fadeBars();
}

void Scroller::moveTo(const Node* child, DirectionType direction) {
    const Ref<Sprite> content = cast<Sprite>(content_);
    if (!child || !content || !content->contains(child)) return;
    const bool vertical = direction == DirectionType::VERTICAL;
    const double start = vertical ? child->y() : child->x();
    moveTo(start, start + (vertical ? child->height() : child->width()), direction);
}

void Scroller::moveTo(double start, double end, DirectionType direction) {
    const Axis& axis = direction == DirectionType::VERTICAL ? vertical_ : horizontal_;
    // With a view of 100 at offset -50, a part from 120 to 170 ends at 120 in the view, so the
    // offset becomes -70. A part that sticks out at both sides is aligned by its start, which is
    // tested first.
    if (start + offset(axis) < 0) {
        place(axis, -start);
    } else if (end + offset(axis) > axis.view) {
        place(axis, axis.view - end);
    }
}

double Scroller::endOffset(const Axis& axis) const {
    return axis.view - Point{container_->width(), container_->height()}.*axis.coordinate;
}

void Scroller::place(const Axis& axis, double offset) {
    Point position = container_->position();
    position.*axis.coordinate = offset;
    container_->setPosition(position);
    moveBars();
}

bool Scroller::moreBeyondEnd(DirectionType direction) const {
    const Axis& axis = direction == DirectionType::VERTICAL ? vertical_ : horizontal_;
    return offset(axis) > endOffset(axis) + nearEnough;
}

void Scroller::rollTo(const Axis& axis, double offset) {
    stopMotion();
    showBars();
    fadeBars();
    // Content that fits has an end offset of 0 or more: it stays put, and std::clamp never gets
    // its bounds in the wrong order.
    if (endOffset(axis) < 0) place(axis, std::clamp(offset, endOffset(axis), 0.0));
}

void Scroller::moveBars() {
    const double inset = horizontal_.barLength > 0 ? barThickness + 1 : 0;
    const auto along = [&](const Axis& axis) {
        // The share of the travel already covered, applied to the bar's free room: with view 100,
        // bar 25, no inset, content 400 and offset -150, half of 75 gives 37.5.
        return (axis.view - axis.barLength - inset) * offset(axis) / endOffset(axis);
    };
    if (horizontal_.barLength > 0) horizontal_.bar->setX(along(horizontal_));
    if (vertical_.barLength > 0) vertical_.bar->setY(along(vertical_));
    moved.emit();
}

void Scroller::showBars() {
    for (const Axis* axis : {&horizontal_, &vertical_}) {
        Tween::killTweensOf(axis->bar);
        axis->bar->setAlpha(1);
    }
}

void Scroller::fadeBars() {
    for (const Axis* axis : {&horizontal_, &vertical_}) {
        if (axis->bar->alpha() > 0) Tween::to(axis->bar, barFadeTime).alpha(0).delay(barFadeDelay).replace();
    }
}

void Scroller::stopMotion() {
    Tween::killTweensOf(container_);
    Clock::frame().disconnect(this, &Scroller::fling);
    lastSample_.reset();  // a jump during a press is no move of the finger
    // Otherwise a release before the next frame would fling with an old movement.
    lastMove_ = {};
}

void Scroller::press(Event& event) {
    stopMotion();
    showBars();
    downPoint_ = event.stagePoint;
    Stage::instance()->on(EventType::PointerUp).connect(this, &Scroller::release, releasePriority);
    container_->on(EventType::PointerMove).connect(this, &Scroller::coverWhenMoved);
    Clock::frame().connect(this, &Scroller::sample);

    // An axis that is switched off or whose content fits keeps 0 for both bounds and cannot move.
    // With view 100 and content 400 the range is -350 to 50, half a view past either end.
    Point least, most;
    for (const Axis* axis : {&horizontal_, &vertical_}) {
        if (!axis->bar->visible() || axis->barLength == 0) continue;
        least.*axis->coordinate = endOffset(*axis) - axis->overshoot();
        most.*axis->coordinate = axis->overshoot();
    }
    container_->startDrag(Rect{least.x, least.y, most.x - least.x, most.y - least.y});
}

void Scroller::coverWhenMoved(Event& event) {
    const Point moved = event.stagePoint - downPoint_;
    if (std::max(std::abs(moved.x), std::abs(moved.y)) <= coverDistance) return;
    container_->on(EventType::PointerMove).disconnect(this);
    cover_->graphics().clear().beginFill(0, 0).drawRect(container_->localBounds());
    // Lying on top, the cover becomes the target of the pointer's release in place of the content
    // below it.
    container_->addChild(cover_);
}

void Scroller::sample() {
    moveBars();
    const Point now = container_->position();
    // The first frame of a press has no earlier sample and counts as no movement.
    lastMove_ = now - lastSample_.value_or(now);
    lastSample_ = now;
}

void Scroller::release(Event& event) {
    // The target is compared before endPress takes the cover off. A release on the cover ends a
    // scroll, so the event goes no further and taps nothing.
    if (event.target.get() == cover_.get()) event.stopImmediatePropagation();
    endPress();
    fadeBars();
    const Point move{std::trunc(lastMove_.x), std::trunc(lastMove_.y)};
    // The larger axis decides: a last move of -4.9 becomes -4 and only glides on, while -5 starts
    // a fling.
    if (std::max(std::abs(move.x), std::abs(move.y)) < slowestFling) return settleFrom(container_->position() + move);
    horizontal_.speed = move.x;
    vertical_.speed = move.y;
    Clock::frame().connect(this, &Scroller::fling);
}

void Scroller::endPress() {
    Stage::instance()->on(EventType::PointerUp).disconnect(this, &Scroller::release);
    container_->on(EventType::PointerMove).disconnect(this);
    Clock::frame().disconnect(this, &Scroller::sample);
    container_->stopDrag();
    cover_->removeFromParent();
}

void Scroller::fling() {
    for (Axis* axis : {&horizontal_, &vertical_}) {
        // Beyond an end both frictions apply, 0.7 * 0.8 = 0.56 a frame; in range a speed of 10
        // falls below 1 after 11 frames.
        if (offset(*axis) > 0 || offset(*axis) < endOffset(*axis)) axis->speed *= edgeFriction;
    }
    if (std::max(std::abs(horizontal_.speed), std::abs(vertical_.speed)) < restingSpeed) {
        stopMotion();
        return settleFrom(container_->position());
    }
    for (Axis* axis : {&horizontal_, &vertical_}) {
        // The further beyond the end, the less speed is allowed: with 50 to spare and 20 used, 0.3
        // * 30 = 9. Only outward speed is limited, so a move back inward keeps its pace.
        const auto outwardLimit = [&](double beyond) {
            return std::clamp(shareOfRoomLeft * (axis->overshoot() - beyond), 0.0, fastestOutward);
        };
        const double at = offset(*axis), end = endOffset(*axis);
        if (at > 0) {
            axis->speed = std::min(axis->speed, outwardLimit(at));
        } else if (at < end) {
            axis->speed = std::max(axis->speed, -outwardLimit(end - at));
        }
        axis->speed *= friction;
        place(*axis, at + axis->speed);
    }
}

void Scroller::settleFrom(Point from) {
    Point inRange = from, springTarget = container_->position();
    for (const Axis* axis : {&horizontal_, &vertical_}) {
        const auto coordinate = axis->coordinate;
        // The lower bound is capped at 0, so content smaller than the view goes back to its start.
        inRange.*coordinate = std::clamp(from.*coordinate, std::min(endOffset(*axis), 0.0), 0.0);
        // Only an axis out of range springs; the other stays where it is. With an end at -300, a
        // position of -298 and a move of -4 aim at -302, so the spring goes to -300.
        if (inRange.*coordinate != from.*coordinate) springTarget.*coordinate = inRange.*coordinate;
    }
    const bool springs = inRange != from;
    const Point target = springs ? springTarget : from;
    if (target == container_->position()) return;
    Tween::to(container_, settleTime)
        .position(target)
        .ease(springs ? Ease::backOut : Ease::circOut)
        .onUpdate({this, &Scroller::moveBars});
}
