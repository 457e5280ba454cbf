#pragma once

#include <string>
#include <vector>

#include "platform/Geometry.h"

/// A stretch of one colour of a shown text, on one line, and how its ink reads on what lies beneath it.
struct InkOnGround {
    std::string text;  // the whole text that the stretch belongs to
    Color ink = 0;
    Color ground = 0;  // a picture's pixel, or the colour of the text's own outline or glow
    double ratio = 0;
    bool onItsFilter = false;
    std::string holder;  // the class of the text's parent, to find the screen by
};

/// Each stretch of one colour of every text that the stage shows in its own ink, measured against its ground: the
/// stage is painted once more with the texts hidden, and the ground is read from that picture within the box of the
/// stretch's letters. Each pixel there gives a contrast with the ink; the ground is the pixel at the tenth of them that
/// read worst, so that the thin edge of a frame or a spark of an icon in the box does not decide, while a ground that
/// is bad over a tenth of the box does. A text with an outline or a glow (of its own or an ancestor's) reads on that
/// where its ink stands off it, and on the picture otherwise. Texts that are covered, faded or tinted (no pixel of
/// them shows their ink) are not measured.
std::vector<InkOnGround> measureInks();

/// Below this, a text does not read: the contrast of large letters.
inline constexpr double leastContrast = 3;
