#pragma once

#include "platform/display/Graphics.h"

/// The dark rounded box behind tooltips and menus, in place of what was drawn before. Its ground is opaque: a tip lies
/// over a window's figures and item cells, which would otherwise read through its lines.
inline void drawTipsBox(Graphics& graphics, Size size) {
    constexpr Color border = 0xF9AD5D;
    graphics.clear().lineStyle(2, border).beginFill(0x000000, 1).drawRoundRect(0, 0, size.width, size.height, 10);
    graphics.endFill();
}
