#pragma once

#include <QColor>
#include <QRect>
#include <QTransform>
#include <algorithm>

#include "platform/Geometry.h"

// Conversions between our geometry and Qt's, for the platform's own sources.

inline QRectF toQt(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }
inline QPointF toQt(Point point) { return {point.x, point.y}; }
inline QTransform toQt(const Matrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }
inline Rect fromQt(const QRectF& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

inline QColor toQt(Color color, double alpha) {
    QColor result = QColor::fromRgb(color);
    result.setAlphaF(alpha > 0 ? float(std::min(alpha, 1.0)) : 0.0f);
    return result;
}

/// The nearest pixel, kept so far within an int that sums and differences stay safe.
inline int toPixel(double value) {
    constexpr double farthest = 1 << 24;
    return std::isnan(value) ? 0 : int(std::floor(std::clamp(value, -farthest, farthest) + 0.5));
}

inline QRect nearestPixels(const Rect& rect) {
    return {QPoint(toPixel(rect.x), toPixel(rect.y)), QPoint(toPixel(rect.right()) - 1, toPixel(rect.bottom()) - 1)};
}
