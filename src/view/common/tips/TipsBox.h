#pragma once

#include "platform/display/Graphics.h"

/// The dark rounded box behind tooltips and menus, in place of what was drawn before: a fifth of what lies behind it
/// shows through its ground.
inline void drawTipsBox(Graphics& graphics, Size size) {
    constexpr Color border = 0xF9AD5D;
    constexpr double groundAlpha = 0.8;
    graphics.clear()
        .lineStyle(2, border)
        .beginFill(0x000000, groundAlpha)
        .drawRoundRect(0, 0, size.width, size.height, 10);
    graphics.endFill();
}
