#pragma once

#include <cmath>

#include "platform/Numbers.h"

using Color = u32;  // 0xRRGGBB
using Pixel = u32;  // 0xAARRGGBB

struct Point {
    double x = 0, y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::hypot(x, y); }
};

struct Size {
    double width = 0, height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }
    bool empty() const { return !(width > 0 && height > 0); }
    /// The left and top edges are inside, the right and bottom edges are not.
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    bool intersects(const Rect& other) const { return !intersected(other).empty(); }
    Rect intersected(const Rect& other) const;
    /// A rectangle with neither width nor height adds nothing.
    Rect united(const Rect& other) const;
    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
};

/// An affine transform: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    bool operator==(const Matrix&) const = default;
    /// This transform first, then `outer`.
    Matrix then(const Matrix& outer) const;
    /// A transform that flattens the plane has no inverse; the answer then maps everything to NaN.
    Matrix inverted() const;
    bool axisAligned() const { return b == 0 && c == 0; }
    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The box around the transformed rectangle.
    Rect mapRect(const Rect& rect) const;
};
