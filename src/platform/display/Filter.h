#pragma once

#include <array>
#include <variant>
#include <vector>

#include "platform/Geometry.h"

// Blurs and distances are in the node's own pixels. `quality` is the number of blur passes, `angle` is in degrees.

struct GlowFilter {
    Color color = 0xFF0000;
    double alpha = 1, blurX = 6, blurY = 6, strength = 2;
    int quality = 1;
    bool inner = false;
    bool operator==(const GlowFilter&) const = default;
};

struct DropShadowFilter {
    double distance = 4, angle = 45;
    Color color = 0;
    double alpha = 1, blurX = 4, blurY = 4, strength = 1;
    int quality = 1;
    bool operator==(const DropShadowFilter&) const = default;
};

struct BlurFilter {
    double blurX = 4, blurY = 4;
    int quality = 1;
    bool operator==(const BlurFilter&) const = default;
};

/// Shades the inside of an outline along a gradient: ratio 0 on the edge that the angle points to, 128 where it is
/// flat, 255 on the opposite edge.
struct GradientBevelFilter {
    double distance = 4, angle = 45;
    std::vector<Color> colors;
    std::vector<double> alphas;
    std::vector<int> ratios;
    double blurX = 4, blurY = 4, strength = 1;
    int quality = 1;
    bool operator==(const GradientBevelFilter&) const = default;
};

/// Four rows (red, green, blue, alpha) of five columns (red, green, blue, alpha, offset in 0..255).
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    bool operator==(const ColorMatrixFilter&) const = default;
};

using Filter = std::variant<GlowFilter, DropShadowFilter, BlurFilter, GradientBevelFilter, ColorMatrixFilter>;
using Filters = std::vector<Filter>;

/// Each channel becomes channel * multiplier + offset.
struct ColorTransform {
    double red = 1, green = 1, blue = 1, alpha = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
    bool operator==(const ColorTransform&) const = default;
};
