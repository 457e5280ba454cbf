#pragma once

#include <ranges>
#include <vector>

#include "platform/display/Shape.h"

/// A container: its own drawing lies at the bottom, then its children from index 0 up.
///
/// A const sprite hands out its children const, as a const node does its parent: what reads a node changes nothing
/// on the stage through it.
class Sprite : public Shape {
    /// A child as a const sprite hands it out.
    struct ToRead {
        const Node* operator()(const Ref<Node>& child) const { return child.get(); }
    };

public:
    /// The children of a const sprite, in order, each a `const Node*`.
    using ChildrenToRead = std::ranges::transform_view<std::ranges::ref_view<const std::vector<Ref<Node>>>, ToRead>;

    Sprite() { setTouchable(true); }
    ~Sprite() override;

    /// Puts the child on top, taking it from wherever it was. A missing child or a bad index throws.
    void addChild(Node* child);
    void addChildAt(Node* child, int index);
    /// Adds and places a child and gives it back: `title_ = add(make<Bitmap>(picture), {20, 8});`
    template <class T>
    Ref<T> add(Ref<T> child, Point position) {
        child->setPosition(position);
        return add(std::move(child));
    }
    template <class T>
    Ref<T> add(Ref<T> child) {
        addChild(child);
        return child;
    }

    /// Does nothing for a node that is not a child.
    void removeChild(Node* child);
    Ref<Node> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return int(children_.size()); }
    /// Copy it before changing the children in a loop.
    const std::vector<Ref<Node>>& children() { return children_; }
    ChildrenToRead children() const { return std::views::transform(children_, ToRead{}); }
    Node* childAt(int index) { return children_.at(std::size_t(index)); }
    const Node* childAt(int index) const { return children_.at(std::size_t(index)); }
    /// -1 for a node that is not a child.
    int childIndex(const Node* child) const;
    void setChildIndex(Node* child, int index);
    void swapChildren(Node* first, Node* second);
    /// True for itself and for a descendant at any depth.
    bool contains(const Node* node) const;

    /// Keeps the pixels of the subtree from its first move after its first placement, so that moving it moves them
    /// instead of drawing it anew: what is marked `moving` below is left out of them and drawn over them where it is,
    /// and any other change below draws them again at its next move. Only on the screen, at full opacity and without a
    /// turn; it then lies at whole pixels, kept or not.
    bool still() const { return still_; }
    void setStill(bool still);

    /// When false, a touch on any descendant counts as a touch on this sprite.
    bool childrenTouchable() const { return childrenTouchable_; }
    void setChildrenTouchable(bool touchable) { childrenTouchable_ = touchable; }

    /// Follows the pointer, keeping the offset at which it was grabbed, until `stopDrag` or another sprite's drag.
    /// The bounds limit its position in the parent.
    void startDrag(std::optional<Rect> bounds = {}, bool centerOnPointer = false);
    void stopDrag();

private:
    const Sprite* asSprite() const override { return this; }
    void detach(Node& child);
    static void announceStage(Node& node, bool onStage);

    std::vector<Ref<Node>> children_;
    bool childrenTouchable_ = true;
};
