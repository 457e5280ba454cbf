#pragma once

#include <vector>

#include "view/common/tutorial/Side.h"

class Node;

/// Where a hint's box may stand, in the coordinates of one layer.
struct HintRoom {
    Rect screen;
    Rect target;  // what the hint points at, which the box must leave free
    /// The other controls on the screen, which the box had better not hide.
    std::vector<Rect> controls;

    /// Finds the controls, in the coordinates of `space`: the visible nodes that take taps, leaving out the `skipped`
    /// nodes with all that they hold, those that hold the target's item, and those as large as a background.
    static HintRoom around(const Rect& target, const Node* space, const Rect& screen,
                           const std::vector<const Node*>& skipped = {}, const Node* targetItem = nullptr);

    /// The first of the places at which the box lies on the screen, clear of the target and of the controls; else
    /// the first that is on the screen and clear of the target; else the first, moved onto the screen.
    Point choose(const std::vector<Point>& places, Size box) const;
    /// Beside the target on that side, then on the other sides, each moved along its side onto the screen.
    std::vector<Point> sides(Side first, double gap, Size box) const;
};
