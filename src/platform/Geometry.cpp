/*
 * Works out overlaps and unions of rectangles, and the chaining, inversion and bounding boxes of
 * affine transforms.
 */
#include "platform/Geometry.h"

#include <algorithm>

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x), top = std::max(y, other.y);
    // Rectangles that are apart give a negative size and those that only touch give 0; both become
    // the zero `Rect`.
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    // Only a size of 0 by 0 is skipped; a line of 5 by 0 still widens the union.
    if (other.size() == Size{}) return *this;
    if (size() == Size{}) return other;
    const double left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::then(const Matrix& outer) const {
    // The offset goes through `outer` too: a move by 1, then a scaling by 2, moves by 2.
    const Point origin = outer.map({tx, ty});
    return {a * outer.a + b * outer.c,
            a * outer.b + b * outer.d,
            c * outer.a + d * outer.c,
            c * outer.b + d * outer.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    const double det = a * d - b * c;
    if (det == 0) return {NAN, NAN, NAN, NAN, NAN, NAN};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Matrix::mapRect(const Rect& rect) const {
    const Point corner = map(rect.topLeft());
    // The two edges as vectors. Their negative parts shift the corner: mirrored in x, a rectangle
    // from 0 to 10 starts at -10 and keeps its width of 10.
    const Point across{a * rect.width, b * rect.width}, down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}
