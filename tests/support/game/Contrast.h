#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Geometry.h"

/// How far a colour stands from its ground, as the ratio of their lightness (1 to 21): 3 reads for large letters, 4.5
/// for small ones. The alpha of either is not looked at.
inline double contrast(Pixel ink, Pixel ground) {
    const auto lightness = [](Pixel pixel) {
        const auto channel = [](u32 value) {
            const double share = value / 255.0;
            return share <= 0.03928 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel((pixel >> 16) & 0xFF) + 0.7152 * channel((pixel >> 8) & 0xFF) +
               0.0722 * channel(pixel & 0xFF);
    };
    const double one = lightness(ink), other = lightness(ground);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}
