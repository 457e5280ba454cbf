/*
 * Walks down a subtree, taking the point into each child's space through the inverse of the
 * child's matrix. `pick` looks for the node that takes a touch, while `covers` only asks whether
 * something is there, which is how `clippedAway` tests a mask.
 */
#include "platform/display/HitTest.h"

#include <algorithm>

#include "platform/display/Sprite.h"

bool HitTest::clippedAway(const Node& node, Point point) {
    if (node.clipRect_ && !node.clipRect_->contains(point)) return true;
    return node.mask_ && !covers(*node.mask_, node.maskMatrix().inverted().map(point));
}

// The node's own `visible_` and `masked_` are not checked here: a mask has `masked_` set and must
// still count.
bool HitTest::covers(const Node& node, Point point) {
    if (clippedAway(node, point)) return false;
    if (node.hitsContent(point)) return true;
    return node.asSprite() && std::ranges::any_of(node.asSprite()->children(), [&](const auto& child) {
               return child->visible_ && !child->masked_ && covers(*child, child->matrix().inverted().map(point));
           });
}

HitTest::Pick HitTest::pick(const Node& node, Point point) {
    if (!node.visible_ || node.masked_ || !node.localBounds().contains(point) || clippedAway(node, point)) return {};
    bool covered = false;
    if (const Sprite* sprite = node.asSprite()) {
        for (int i = sprite->numChildren() - 1; i >= 0; --i) {
            const Node& child = *sprite->childAt(i);
            const Pick found = pick(child, child.matrix().inverted().map(point));
            // When the children are not touchable, a hit child only sets `covered`, and this node
            // may take the touch itself.
            if (found.target && sprite->childrenTouchable()) return found;
            covered |= found.covered;
        }
    }
    covered = covered || node.hitsContent(point);
    return {covered && node.touchable_ ? const_cast<Node*>(&node) : nullptr, covered};
}
