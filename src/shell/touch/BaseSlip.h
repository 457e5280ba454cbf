/*
 * Declares the swiped container, whose subclasses set the axis and the borders it settles at.
 */
#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

enum class SlipDirection { VERTICAL, HORIZON };

/// A container that follows a swipe and then settles at one of two borders.
class BaseSlip : public Sprite, public ISlip {
public:
    void slipStart() override;
    void slowMove(int touchId, Point start, Point current) override;
    void slipEnd(Flick horizontal, Flick vertical) override;

    void slipUp();
    void slipDown();
    void slipLeft();
    void slipRight();

protected:
    // Runs at the release and after each completed follow, so an override must also expect calls
    // while `inMove` is true.
    virtual void moveEnd();

    bool inMove = false;
    Flick quickMoveX = Flick::None, quickMoveY = Flick::None;
    double left_border = 0, right_border = 900, top_border = 0, buttom_border = 700;
    SlipDirection slipDirection = SlipDirection::VERTICAL;

private:
    // Position at `slipStart`, to which `slowMove` adds the finger's whole travel.
    Point grabbedAt_;
};
