/*
 * Keeps a sprite's child list and the children's parent pointers in step, and tells nodes when
 * they enter or leave the stage. Adding and removing settle the list and the pointer first, then
 * report the change, and announce the stage last, because listeners run there and may rearrange
 * the tree. The state of a drag lives in the stage, which holds one at a time.
 */
#include "platform/display/Sprite.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/display/PaintState.h"
#include "platform/display/Stage.h"

Sprite::~Sprite() {
    // A child can outlive this sprite through another reference and must not keep a dangling
    // parent.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Sprite::addChild(Node* child) { addChildAt(child, numChildren()); }

void Sprite::addChildAt(Node* node, int index) {
    // Holds the node while its old parent lets go of it.
    const Ref<Node> child = node;
    if (index < 0 || index > numChildren()) throw std::out_of_range("No such place among the children");
    // Moving within the list adds no place: with three children, index 3 passes the check above
    // but becomes 2.
    if (child->parent_ == this) return setChildIndex(child, std::min(index, numChildren() - 1));
    if (child->asSprite() && child->asSprite()->contains(this)) throw std::logic_error("A node cannot contain itself");

    if (child->parent_) child->removeFromParent();
    if (child->parent_) return;  // a listener has put it somewhere again, where it stays
    // Listeners called during the removal may have shortened this list, so the index is capped
    // again.
    children_.insert(children_.begin() + std::min(index, numChildren()), child);
    child->parent_ = this;
    child->changed(Change::Placement);
    if (child->moving_) child->dropStillPictures();
    announceStage(*child, onStage());
}

void Sprite::setStill(bool still) {
    if (std::exchange(still_, still) != still) paint_->still = nullptr;
}

void Sprite::removeChild(Node* child) {
    if (child && child->parent_ == this) removeChildAt(childIndex(child));
}

Ref<Node> Sprite::removeChildAt(int index) {
    Ref<Node> child = childAt(index);
    children_.erase(children_.begin() + index);
    detach(*child);
    return child;
}

void Sprite::removeChildren() {
    // Walks a copy, as each removal edits the list; a child that a listener has already taken away
    // is skipped.
    for (const auto& child : std::vector(children_)) removeChild(child);
}

void Sprite::detach(Node& child) {
    child.parent_ = nullptr;
    // Moves the child's areas here and empties them there, so that they are not held twice.
    paint_->lost |= std::exchange(child.paint_->area, {}) | std::exchange(child.paint_->lost, {});
    changed(Change::Children);
    if (child.masked_) child.masked_->changed(Change::Content);
    announceStage(child, false);
}

void Sprite::announceStage(Node& node, bool onStage) {
    if (node.onStage_ == onStage) return;
    node.onStage_ = onStage;
    if (!onStage && Stage::instance()->focus() == &node) Stage::instance()->setFocus(nullptr);
    Event event{.type = onStage ? EventType::AddedToStage : EventType::RemovedFromStage};
    node.dispatch(event);
    if (const Sprite* sprite = node.asSprite()) {
        for (const auto& child : std::vector(sprite->children_)) {
            // A listener may have moved the child or changed this node's state, so both are read
            // afresh.
            if (child->parent_ == sprite) announceStage(*child, node.onStage_);
        }
    }
    // Emitted after the descendants have been told, and only if the state still holds.
    if (node.onStage_ == onStage) (onStage ? Stage::instance()->entered : Stage::instance()->left).emit(node);
}

int Sprite::childIndex(const Node* child) const {
    const auto found = std::ranges::find(children_, child, &Ref<Node>::get);
    return found == children_.end() ? -1 : int(found - children_.begin());
}

void Sprite::setChildIndex(Node* child, int index) {
    const int from = childIndex(child);
    if (from < 0 || index < 0 || index >= numChildren()) throw std::out_of_range("No such place among the children");
    if (from == index) return;
    Ref<Node> moved = std::move(children_[std::size_t(from)]);
    children_.erase(children_.begin() + from);
    // The index counts after the removal: moving A in A B C from 0 to 2 gives B C A.
    children_.insert(children_.begin() + index, std::move(moved));
    child->changed(Change::Placement);
    if (child->onStage_) Stage::instance()->restacked.emit(*child);
}

void Sprite::swapChildren(Node* first, Node* second) {
    // For a node that is not a child, -1 becomes a huge index and `at` throws before anything is
    // swapped.
    std::swap(children_.at(std::size_t(childIndex(first))), children_.at(std::size_t(childIndex(second))));
    first->changed(Change::Placement);
    second->changed(Change::Placement);
    if (first != second && first->onStage_) {
        Stage::instance()->restacked.emit(*first);
        Stage::instance()->restacked.emit(*second);
    }
}

bool Sprite::contains(const Node* node) const {
    while (node && node != this) node = node->parent_;
    return node != nullptr;
}

void Sprite::startDrag(std::optional<Rect> bounds, bool centerOnPointer) {
    Stage* stage = Stage::instance();
    const Point pointer = parent() ? parent()->pointer() : stage->pointerPosition();
    // The offset is in the parent's space: grabbed at x 50 while standing at 30, it keeps 20.
    stage->drag_ = {this, centerOnPointer ? Point{} : pointer - position(), bounds};
    if (centerOnPointer) stage->followDrag();
}

void Sprite::stopDrag() {
    if (Stage::instance()->drag_.sprite == this) Stage::instance()->drag_ = {};
}
