/*
 * Finds a free spot for a hint's box in two steps. HintRoom::around walks the display tree and
 * notes the rectangles of the controls; choose then tries the caller's places in order, with fewer
 * demands on each round. The places can come from sides. Every rectangle and point must be in the
 * coordinates of the space given to around, or the comparisons mean nothing.
 */
#include "view/common/tutorial/HintPlace.h"

#include <algorithm>

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

namespace {

/// A node that takes taps and covers more than this share of the screen is a background rather than a control.
constexpr double largestControlShare = 0.25;

bool holds(const Node* ancestor, const Node* node) {
    for (; node; node = node->parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// Skipped, hidden and fully transparent nodes drop out with their children, whereas a background
// or a holder of the target's item is only left out itself: its children are still searched.
void collect(const Node* node, const Node* space, const HintRoom& room, const std::vector<const Node*>& skipped,
             const Node* targetItem, std::vector<Rect>& found) {
    if (!node->visible() || node->alpha() <= 0 || std::ranges::count(skipped, node) > 0) return;
    if (dynamic_cast<const IComponentTouch*>(node) && !holds(node, targetItem)) {
        const Rect place = node->boundsIn(space);
        // On a screen of 640 by 960 the limit is 153600: a strip of 640 by 240 still counts, a
        // taller one does not.
        const bool small = place.width * place.height <= room.screen.width * room.screen.height * largestControlShare;
        if (small && place.intersects(room.screen)) found.push_back(place);
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        for (const auto& child : sprite->children()) collect(child, space, room, skipped, targetItem, found);
    }
}

// A box 428 wide at x 300 on a screen 640 wide moves to 212. If the box is larger than the screen,
// the max keeps the upper bound of the clamp from falling under the lower one, and the box aligns
// with the left or top edge.
Point ontoScreen(Point place, Size box, const Rect& screen) {
    return {std::clamp(place.x, screen.x, std::max(screen.x, screen.right() - box.width)),
            std::clamp(place.y, screen.y, std::max(screen.y, screen.bottom() - box.height))};
}

Side opposite(Side side) {
    switch (side) {
        case Side::Left: return Side::Right;
        case Side::Right: return Side::Left;
        case Side::Above: return Side::Below;
        case Side::Below: return Side::Above;
    }
    return side;
}

bool across(Side side) { return side == Side::Left || side == Side::Right; }

}  // namespace

HintRoom HintRoom::around(const Rect& target, const Node* space, const Rect& screen,
                          const std::vector<const Node*>& skipped, const Node* targetItem) {
    HintRoom room{screen, target, {}};
    // Starts at the root, since controls in other layers can lie under the hint too.
    const Node* top = space;
    while (top->parent()) top = top->parent();
    collect(top, space, room, skipped, targetItem, room.controls);
    return room;
}

Point HintRoom::choose(const std::vector<Point>& places, Size box) const {
    if (places.empty()) return screen.topLeft();
    const auto onScreen = [&](Point place) { return ontoScreen(place, box, screen) == place; };
    const auto clear = [&](Point place, const Rect& other) {
        return !Rect{place.x, place.y, box.width, box.height}.intersects(other);
    };
    for (const Point place : places) {
        if (onScreen(place) && clear(place, target) &&
            std::ranges::all_of(controls, [&](const Rect& control) { return clear(place, control); }))
            return place;
    }
    for (const Point place : places) {
        if (onScreen(place) && clear(place, target)) return place;
    }
    return ontoScreen(places.front(), box, screen);
}

std::vector<Point> HintRoom::sides(Side first, double gap, Size box) const {
    // From Left the order is Left, Right, Below, Above; from Above it is Above, Below, Right,
    // Left.
    const Side second = across(first) ? Side::Below : Side::Right;
    std::vector<Point> places;
    for (const Side side : {first, opposite(first), second, opposite(second)}) {
        const Point place = beside(target, side, gap, box);
        // Sliding along its side keeps the box as far from the target.
        const Point slid = ontoScreen(place, box, screen);
        // Only the coordinate along the side is clamped. A box that sticks out the other way stays
        // off the screen, so that choose passes it over while another place fits, instead of
        // getting one slid over the target.
        places.push_back(across(side) ? Point{place.x, slid.y} : Point{slid.x, place.y});
    }
    return places;
}
