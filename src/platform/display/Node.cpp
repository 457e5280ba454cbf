/*
 * Keeps a node's placement, clip, mask and listeners, and tells the tree above about changes. A
 * setter that finds a new value usually ends in `changed`, which climbs through the parents, drops
 * cached bounds and pictures and marks what must be painted again. Bounds are worked out afresh
 * when next asked for. Events take the same way up: `dispatch` collects the ancestors, and
 * `deliver` runs each one's `handleEvent` before its listeners.
 */
#include "platform/display/Node.h"

#include <map>
#include <numbers>

#include "platform/display/PaintState.h"
#include "platform/display/Stage.h"

struct Node::Listeners {
    std::map<EventType, Signal<Event&>> byType;
};

namespace {

bool bubbles(EventType type) {
    return type != EventType::AddedToStage && type != EventType::RemovedFromStage && type != EventType::PointerEnter &&
           type != EventType::PointerLeave;
}

}  // namespace

Node::Node() : paint_(std::make_unique<PaintState>()) {}

Node::~Node() {
    // `masked_` is a plain pointer back to the other node and would dangle.
    if (mask_) mask_->masked_ = nullptr;
}

void Node::setPlacement(double& field, double value) {
    if (!std::isfinite(value) || field == value) return;
    field = value;
    changed(Change::Placement);
}

void Node::setX(double x) { setPlacement(position_.x, x); }
void Node::setY(double y) { setPlacement(position_.y, y); }
void Node::setScaleX(double scale) { setPlacement(scale_.x, scale); }
void Node::setScaleY(double scale) { setPlacement(scale_.y, scale); }
void Node::setRotation(double degrees) { setPlacement(rotation_, degrees); }
void Node::setAlpha(double alpha) { setPlacement(alpha_, alpha); }

void Node::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void Node::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

double Node::width() const { return matrix().mapRect(localBounds()).width; }
double Node::height() const { return matrix().mapRect(localBounds()).height; }
// Keeps the sign, so that a mirrored node stays mirrored: a width of 100 over bounds 50 wide at
// scale -1 gives -2. Bounds without width give infinity or NaN, which `setPlacement` ignores.
void Node::setWidth(double width) { setScaleX(std::copysign(std::max(0.0, width) / localBounds().width, scaleX())); }
void Node::setHeight(double height) {
    setScaleY(std::copysign(std::max(0.0, height) / localBounds().height, scaleY()));
}

void Node::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void Node::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible) changed(Change::Placement);
}

void Node::setFilters(Filters filters) {
    if (filters_ == filters) return;
    filters_ = std::move(filters);
    changed(Change::Content);
}

ColorTransform Node::colorTransform() const { return colorTransform_ ? *colorTransform_ : ColorTransform{}; }

void Node::setColorTransform(const ColorTransform& transform) {
    if (transform == colorTransform()) return;
    // The identity is stored as null, because `changed` takes a node with a transform for a layer.
    colorTransform_ = transform == ColorTransform{} ? nullptr : std::make_unique<ColorTransform>(transform);
    changed(Change::Content);
}

void Node::setClipRect(std::optional<Rect> rect) {
    if (std::exchange(clipRect_, rect) != rect) changed(Change::Content);
}

void Node::setMask(Node* mask) {
    if (mask == mask_ || mask == this) return;
    // Held here, since the node that gives the mask up on the next line may own the last
    // reference. A mask serves one node at a time.
    const Ref<Node> next = mask;
    if (next && next->masked_) next->masked_->setMask(nullptr);
    if (mask_) {
        mask_->masked_ = nullptr;
        mask_->changed(Change::Placement);
    }
    mask_ = next;
    if (mask_) {
        mask_->masked_ = this;
        mask_->changed(Change::Placement);
    }
    changed(Change::Content);
}

bool Node::shown() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return onStage_;
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

// A clip rectangle replaces the bounds, whatever lies inside it. Otherwise content and children,
// hidden ones too, are united once and kept until `changed` resets `bounds_`.
Rect Node::localBounds() const {
    if (clipRect_) return *clipRect_;
    if (!bounds_) {
        Rect bounds = contentBounds();
        if (const Sprite* sprite = asSprite()) {
            for (const auto& child : sprite->children()) {
                bounds = bounds.united(child->matrix().mapRect(child->localBounds()));
            }
        }
        bounds_ = bounds;
    }
    return *bounds_;
}

Rect Node::boundsIn(const Node* space) const {
    if (!space) return stageBounds();
    // Going up to an ancestor is exact, and works even when that ancestor is scaled to nothing.
    Matrix toSpace;
    const Node* node = this;
    for (; node && node != space; node = node->parent_) toSpace = toSpace.then(node->matrix());
    // The climb ran past the root, so `space` is no ancestor: `toSpace` is now this node's world
    // matrix, and the inverse leads down into `space`.
    if (!node) toSpace = toSpace.then(space->worldMatrix().inverted());
    return toSpace.mapRect(localBounds());
}

Matrix Node::matrix() const {
    Matrix result{scale_.x, 0, 0, scale_.y, position_.x, position_.y};
    if (rotation_ != 0) {
        const double angle = rotation_ * std::numbers::pi / 180, cos = std::cos(angle), sin = std::sin(angle);
        result = {scale_.x * cos, scale_.x * sin, -scale_.y * sin, scale_.y * cos, position_.x, position_.y};
    }
    // The clip's corner lands on the position: with a clip at (10, 20) and the position (100, 50),
    // the local point (10, 20) goes to (100, 50).
    return clipRect_ ? Matrix::translation(-clipRect_->x, -clipRect_->y).then(result) : result;
}

Matrix Node::worldMatrix() const { return parent_ ? matrix().then(parent_->worldMatrix()) : matrix(); }

// Leads from the mask's space to this node's; there must be a mask. One without a parent is placed
// as if it were a sibling.
Matrix Node::maskMatrix() const {
    if (mask_->parent_ == this) return mask_->matrix();
    if (!mask_->parent_ || mask_->parent_ == parent_) return mask_->matrix().then(matrix().inverted());
    return mask_->worldMatrix().then(worldMatrix().inverted());
}

Point Node::pointer() const { return globalToLocal(Stage::instance()->pointerPosition()); }

Signal<Event&>& Node::on(EventType type) {
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    return listeners_->byType[type];
}

void Node::dispatch(Event& event) {
    event.target = this;
    if (!bubbles(event.type)) return deliver(event);
    // The way up is fixed, and held, before any listener can change the tree.
    std::vector<Ref<Node>> path;
    for (Node* node = this; node; node = node->parent_) path.emplace_back(node);
    for (const auto& node : path) {
        node->deliver(event);
        // `stopped` ends the way up after this node's other listeners have run; `stoppedAtOnce`
        // holds those back too.
        if (event.stopped) return;
    }
}

void Node::deliver(Event& event) {
    event.currentTarget = this;
    handleEvent(event);
    if (!listeners_ || event.stoppedAtOnce) return;
    const auto found = listeners_->byType.find(event.type);
    if (found == listeners_->byType.end()) return;
    found->second.each([&](const auto& listener) {
        listener(event);
        return !event.stoppedAtOnce;
    });
}

void Node::contentChanged() {
    paint_->content = nullptr;
    paint_->ahead = nullptr;
    ++paint_->contentChanges;
    changed(Change::Content);
}

void Node::setMoving(bool moving) {
    if (std::exchange(moving_, moving) == moving) return;
    if (!moving) return dropStillPictures();
    // The pixels keep it where it lay, and are drawn over there until they are painted again. Below a node that moves
    // it is left out of them already.
    for (Node* node = parent_; node && !node->moving_; node = node->parent_) {
        auto& still = node->paint_->still;
        if (!still) continue;
        if (!still->drawnAt) {
            still = nullptr;
            continue;
        }
        still->over.push_back(this);
        // Moves the area into the picture's own coordinates: x 120 in a picture drawn at 100
        // becomes 20.
        if (!paint_->area.isEmpty()) still->stale.push_back(paint_->area.translated(-*still->drawnAt));
    }
    // `moving_` is already set, so `changed` spares the pictures just patched.
    changed(Change::Placement);
}

// Goes on to the root, past moving nodes, so that the stopped node gets back into pictures that
// left it out.
void Node::dropStillPictures() {
    for (Node* node = parent_; node; node = node->parent_) node->paint_->still = nullptr;
}

void Node::changed(Change change) {
    bool seen = true;    // until a hidden ancestor is passed
    bool moves = false;  // once a moving node is passed, until a layer: its still ancestors keep their pictures
    for (Node* node = this; node; node = node->parent_) {
        // A new placement keeps the node's own bounds and pictures and drops only those above.
        // Bounds go even above a hidden ancestor, because `localBounds` counts hidden children.
        if (node != this || change != Change::Placement) {
            node->bounds_.reset();
            if (seen) node->paint_->layer = nullptr;
            if (seen && !moves) node->paint_->still = nullptr;
        }
        // A layer keeps what moves in its own pixels.
        if (!node->filters_.empty() || node->colorTransform_ || node->mask_) moves = false;
        // Comes after the layer check, so that a moving node with filters of its own still counts
        // as moving.
        if (node->moving_) moves = true;
        if (node == this && change != Change::Children) {
            paint_->changed = true;
        } else if (seen) {
            node->paint_->changedBelow = true;
            // Not reached for the node's own placement or content, so a node that has just been
            // hidden still marks its parent.
            seen = node->visible_;
        }
        // The link is cut during the call, in case a node is masked by its own ancestor.
        if (Node* masked = std::exchange(node->masked_, nullptr)) {
            // The mask may hang in another branch, so the node it shapes starts a climb of its
            // own.
            masked->changed(Change::Content);
            node->masked_ = masked;
        }
    }
}
