/*
 * Turns touches, mouse moves, keys and typed text into events on the display tree, and hands
 * painting to the renderer. Each input call runs inside the loop, finds its node by hit test or
 * focus, and raises its events one after another. Handlers may change the tree between two events,
 * so targets are held by Ref and checked or looked up again. Among touches only the primary one,
 * the first finger down, moves the pointer, the focus and a drag, and can click.
 */
#include "platform/display/Stage.h"

#include "platform/Clock.h"
#include "platform/Loop.h"
#include "platform/display/HitTest.h"
#include "platform/display/Image.h"
#include "platform/display/QtGeometry.h"
#include "platform/display/Renderer.h"

namespace {

constexpr s64 doubleClickTime = 400;  // milliseconds

bool takesTyping(const Node* node) {
    const auto* client = dynamic_cast<const TextInputClient*>(node);
    return client && client->acceptsTyping();
}

}  // namespace

Stage* Stage::instance() { return singleton<Stage>(); }

Stage::Stage() : renderer_(std::make_unique<Renderer>()) { onStage_ = true; }
Stage::~Stage() = default;

void Stage::setScreenSize(Size size) {
    if (std::exchange(screenSize_, size) != size) resized.emit();
}

void Stage::requestPortrait() {
    Clock::post({this, [this] {
                     if (screenSize_.width > screenSize_.height) setScreenSize({screenSize_.height, screenSize_.width});
                 }});
}

void Stage::setExactFit(std::optional<Size> size) {
    if (std::exchange(exactFit_, size) != size) resized.emit();
}

void Stage::setOrigin(Point origin) {
    if (std::exchange(origin_, origin) != origin) resized.emit();
}

Matrix Stage::toScreen(Size pixels) const {
    // The origin is in stage units, so it is taken off before scaling. With an origin of -50, a
    // size 400 wide and 800 pixels, stage x 0 moves to 50 and lands on pixel 100.
    return Matrix::translation(-origin_.x, -origin_.y)
        .then(Matrix::scaling(pixels.width / size().width, pixels.height / size().height));
}

Node* Stage::nodeAt(Point point) const {
    Node* target = HitTest::target(*this, point);
    return target ? target : instance();
}

void Stage::setFocus(Node* node) {
    const Ref<Node> before = focus_.lock();
    if (before == node) return;
    // Stored before any event, so handlers already see the new focus. A FocusOut handler that
    // moves the focus on makes the check below fail, and the node that was passed over gets no
    // FocusIn.
    focus_ = node;
    if (before) raise(EventType::FocusOut, before, 0, pointer_);
    if (node && focus_ == node) raise(EventType::FocusIn, node, 0, pointer_);
    focusChanged.emit();
}

void Stage::raise(EventType type, Node* target, int touchId, Point point) {
    Event event{.type = type, .stagePoint = point, .touchId = touchId};
    target->dispatch(event);
}

void Stage::press(Point point, int touchId) {
    Loop::run([&] {
        if (!primaryTouch_) primaryTouch_ = touchId;
        const bool primary = primaryTouch_ == touchId;
        const Ref<Node> target = nodeAt(point);
        if (primary) {
            pointer_ = point;
            pressed_ = target;
            setFocus(takesTyping(target) ? target.get() : nullptr);
        }
        raise(EventType::TouchBegin, target, touchId, point);
        // The TouchBegin handler may have taken the target off the stage; the pointer event then
        // goes to whatever lies there now, while `pressed_` keeps the first target.
        if (primary) raise(EventType::PointerDown, target->onStage() ? target.get() : nodeAt(point), touchId, point);
    });
}

void Stage::move(Point point, int touchId) {
    Loop::run([&] {
        const bool primary = primaryTouch_ == touchId;
        if (primary) movePointer(point);
        // Searched again for each event, after a dragged sprite has moved, so the target is what
        // lies under the finger now and not what was pressed.
        raise(EventType::TouchMove, nodeAt(point), touchId, point);
        if (primary) raise(EventType::PointerMove, nodeAt(point), touchId, point);
    });
}

void Stage::release(Point point, int touchId) {
    Loop::run([&] {
        const bool primary = primaryTouch_ == touchId;
        if (primary) {
            // A finger that is still down does not take over; the next press becomes the primary
            // touch.
            primaryTouch_.reset();
            movePointer(point);
        }
        const Ref<Node> target = nodeAt(point);
        raise(EventType::TouchEnd, target, touchId, point);
        if (!primary) return;
        // The stage must hear of the release and the click even when the touch event has closed the target's screen.
        const auto receiver = [&]() -> Node* { return target->onStage() ? target.get() : this; };
        raise(EventType::PointerUp, receiver(), touchId, point);
        // Pressing one node and releasing over another clicks neither. The receiver is asked for
        // again because the PointerUp handler may have removed the target.
        if (std::exchange(pressed_, nullptr) == target.get()) click(receiver(), point);
    });
}

void Stage::click(Node* target, Point point) {
    const bool second = lastClick_.target == target && Clock::now() - lastClick_.time <= doubleClickTime;
    // A double click forgets its target, so a third click starts a new pair: clicks on one node at
    // 0, 300 and 600 ms give one DoubleClick, at 300.
    lastClick_ = {second ? nullptr : target, Clock::now()};
    raise(EventType::Click, target, 0, point);
    if (second) raise(EventType::DoubleClick, target, 0, point);
}

void Stage::hover(Point point) {
    Loop::run([&] {
        movePointer(point);
        updateHover(nodeAt(point));
        raise(EventType::PointerMove, nodeAt(point), 0, point);
    });
}

void Stage::leave() {
    Loop::run([&] { updateHover(nullptr); });
}

void Stage::movePointer(Point point) {
    pointer_ = point;
    followDrag();
}

void Stage::followDrag() {
    const Ref<Sprite> sprite = drag_.sprite.lock();
    if (!sprite) return;
    Point place = (sprite->parent() ? sprite->parent()->pointer() : pointer_) - drag_.grip;
    if (drag_.bounds) {
        const Rect limits = Matrix().mapRect(*drag_.bounds);  // a negative size reaches the other way
        place = {std::clamp(place.x, limits.x, limits.right()), std::clamp(place.y, limits.y, limits.bottom())};
    }
    sprite->setPosition(place);
}

void Stage::updateHover(Node* node) {
    if (hovered_.empty() ? !node : hovered_.front() == node) return;
    std::vector<Ref<Node>> before, now;
    for (const auto& weak : hovered_) before.push_back(weak.lock());
    for (; node; node = node->parent()) now.emplace_back(node);
    // Replaced before the events go out, so a handler that asks `hovered()` gets the new node; the
    // Refs keep both paths alive meanwhile.
    hovered_.assign(now.begin(), now.end());

    // Going from a button to a label in the same panel, the button gets PointerOut and
    // PointerLeave, the label PointerOver and PointerEnter, and the panel, being on both paths,
    // neither Leave nor Enter.
    const auto announce = [&](const auto& path, const auto& other, EventType toTarget, EventType toEach) {
        if (!path.empty() && path.front()) raise(toTarget, path.front(), 0, pointer_);
        for (const Ref<Node>& one : path) {
            if (one && std::find(other.begin(), other.end(), one) == other.end()) raise(toEach, one, 0, pointer_);
        }
    };
    announce(before, now, EventType::PointerOut, EventType::PointerLeave);
    announce(now, before, EventType::PointerOver, EventType::PointerEnter);
}

void Stage::raiseKey(EventType type, const KeyPress& key) {
    Loop::run([&] {
        Event event{.type = type, .stagePoint = pointer_, .key = key};
        (focus() ? focus() : this)->dispatch(event);
    });
}

void Stage::pressKey(const KeyPress& key) { raiseKey(EventType::KeyDown, key); }
void Stage::releaseKey(const KeyPress& key) { raiseKey(EventType::KeyUp, key); }

void Stage::inputText(const std::string& committed, const std::string& composing) {
    Loop::run([&] {
        if (takesTyping(focus())) cast<TextInputClient>(focus())->inputText(committed, composing);
    });
}

void Stage::setActive(bool active) {
    if (std::exchange(active_, active) != active) Loop::run([&] { (active ? activated : deactivated).emit(); });
}

s64 Stage::paint() {
    const Size pixels = surfaceSize_.value_or(screenSize_);
    return renderer_->paint(*this, {toPixel(pixels.width), toPixel(pixels.height)}, view());
}

Matrix Stage::view() const { return toScreen(surfaceSize_.value_or(screenSize_)); }

void Stage::repaintAll() { renderer_->forget(); }

// Uses the same pixel size and matrix as `paint`, since pixels prepared for another view would not
// fit the next one.
void Stage::paintAhead(const Node& node) const {
    const Size pixels = surfaceSize_.value_or(screenSize_);
    Renderer::paintAhead(node, {toPixel(pixels.width), toPixel(pixels.height)}, view());
}

Ref<Image> Stage::screenshot() {
    paint();
    return make<Image>(surface());
}

const QImage& Stage::surface() const { return renderer_->surface(); }
const QRegion& Stage::lastPainted() const { return renderer_->lastPainted(); }
