/*
 * Draws a horizontal white line at 40% opacity and makes it untouchable.
 */
#include "view/contest/ContestRows.h"

#include "platform/display/Graphics.h"

Ref<Shape> addRowRule(Sprite* parent, Point at, double length) {
    const auto rule = parent->add(make<Shape>(), at);
    rule->graphics().lineStyle(1, 0xFFFFFF, 0.4).moveTo(0, 0).lineTo(length, 0);
    rule->setTouchable(false);
    return rule;
}
