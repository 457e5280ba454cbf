#pragma once

#include "platform/Geometry.h"

/// Where a hint stands, seen from what it points at.
enum class Side { Left = 1, Right, Above, Below };

/// The top left corner of a box that stands `gap` away from one side of the target, centred along that side.
inline Point beside(const Rect& target, Side side, double gap, Size box = {}) {
    Point corner = target.center() - Point{box.width / 2, box.height / 2};
    switch (side) {
        case Side::Left: corner.x = target.x - gap - box.width; break;
        case Side::Right: corner.x = target.right() + gap; break;
        case Side::Above: corner.y = target.y - gap - box.height; break;
        case Side::Below: corner.y = target.bottom() + gap; break;
    }
    return corner;
}
