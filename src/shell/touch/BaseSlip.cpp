/*
 * Moves the container with the finger, then tweens it to a border. `slipStart` stores the grab
 * position, `slowMove` measures from it, and `slipEnd` hands the flick to `moveEnd`, which picks
 * the border.
 */
#include "shell/touch/BaseSlip.h"

#include "platform/Tween.h"

namespace {

constexpr double followTime = 0.1, settleTime = 0.6, slipLeftTime = 1;  // seconds
constexpr double watershed = 370;  // released without a flick, it settles at the border on its side of this

}  // namespace

void BaseSlip::slipStart() {
    grabbedAt_ = position();
    inMove = true;
}

void BaseSlip::slowMove(int, Point start, Point current) {
    const Point place = grabbedAt_ + current - start;
    // A follow that completes while the finger is down stops at the `inMove` check in `moveEnd`;
    // one that outlasts the release settles the container.
    Tween& follow = Tween::to(this, followTime).replace().onComplete({this, &BaseSlip::moveEnd});
    slipDirection == SlipDirection::VERTICAL ? follow.y(place.y) : follow.x(place.x);
}

void BaseSlip::slipEnd(Flick horizontal, Flick vertical) {
    inMove = false;
    quickMoveX = horizontal;
    quickMoveY = vertical;
    moveEnd();
}

void BaseSlip::moveEnd() {
    if (inMove) return;
    if (slipDirection == SlipDirection::VERTICAL) {
        if (quickMoveY != Flick::None) return quickMoveY == Flick::Backward ? slipUp() : slipDown();
        // A flick has gone first, so distance decides here: y 369 goes up, 371 down, and exactly
        // 370 starts nothing.
        if (y() != watershed) y() < watershed ? slipUp() : slipDown();
    } else {
        if (quickMoveX != Flick::None) return quickMoveX == Flick::Backward ? slipLeft() : slipRight();
        // Settling left takes 0.6 seconds here, not the 1 second of `slipLeft`.
        if (x() != watershed) Tween::to(this, settleTime).x(x() < watershed ? left_border : right_border).replace();
    }
}

void BaseSlip::slipUp() { Tween::to(this, settleTime).y(top_border).replace(); }
void BaseSlip::slipDown() { Tween::to(this, settleTime).y(buttom_border).replace(); }
void BaseSlip::slipLeft() { Tween::to(this, slipLeftTime).x(left_border).replace(); }
void BaseSlip::slipRight() { Tween::to(this, settleTime).x(right_border).replace(); }
