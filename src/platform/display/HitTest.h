#pragma once

#include "platform/Geometry.h"

class Node;

/// Finds what lies under a point, given in the node's own space.
class HitTest {
public:
    /// The target of a touch within the subtree; null when there is none.
    static Node* target(const Node& node, Point point) { return pick(node, point).target; }
    /// Whether anything in the subtree is drawn there.
    static bool covers(const Node& node, Point point);

private:
    struct Pick {
        Node* target = nullptr;
        bool covered = false;  // without a target, the parent may claim the touch
    };
    static Pick pick(const Node& node, Point point);
    static bool clippedAway(const Node& node, Point point);
};
