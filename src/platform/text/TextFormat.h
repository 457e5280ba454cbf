#pragma once

#include <string>

#include "platform/Geometry.h"

enum class Align { Left, Center, Right };

/// The look of a stretch of text, in pixels. A paragraph takes its alignment, leading, indent and margins from its
/// first character.
struct TextFormat {
    double size = 12;
    Color color = 0;
    bool bold = false, italic = false, underline = false;
    Align align = Align::Left;
    double leading = 0, letterSpacing = 0, indent = 0, leftMargin = 0, rightMargin = 0;
    std::string font;  // empty for the device's own
    std::string link;

    bool operator==(const TextFormat&) const = default;
};
