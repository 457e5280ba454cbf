#pragma once

#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <map>
#include <random>

/// One style's turn at a picture: where to paint, and what its recipe says.
struct Brush {
    QPainter& painter;
    QRectF box;
    QJsonObject recipe;
    int index = 0;     // within a family; a list in the recipe gives each member its own value
    int number = 0;    // the member's {n}
    double phase = 0;  // through a sheet's animation, 0 up to 1

    QString text(const char* field, const QString& fallback = {}) const;
    double real(const char* field, double fallback) const;
    /// The recipe's "color": a name from the palette, or "#rrggbb".
    QColor color(const char* fallback) const;
    double shortSide() const { return std::min(box.width(), box.height()); }
    /// A point given in shares of the box.
    QPointF at(double across, double down) const {
        return box.topLeft() + QPointF(across * box.width(), down * box.height());
    }
    QRectF part(double x, double y, double width, double height) const { return {at(x, y), at(x + width, y + height)}; }
    Brush within(const QRectF& area) const { return {painter, area, recipe, index, number, phase}; }
};

using Styles = std::map<QString, void (*)(const Brush&)>;
Styles controlStyles();
Styles sceneryStyles();
Styles peopleStyles();
Styles effectStyles();
Styles townStyles();

/// The same dice for the same seed, so that a picture never changes by itself.
class Dice {
public:
    explicit Dice(int seed) : engine_(unsigned(seed) * 2654435761u + 12345u) {}
    double real(double low = 0, double high = 1) { return low + (high - low) * double(engine_()) / 4294967296.0; }
    template <class List>
    auto pick(const List& list) {
        return list[engine_() % std::size(list)];
    }

private:
    std::mt19937 engine_;
};

QColor paletteColor(const QString& name);
QColor mix(const QColor& from, const QColor& to, double share);
inline QColor tint(const QColor& color, double share) { return mix(color, QColor(0xFFFDF2), share); }
inline QColor shade(const QColor& color, double share) { return mix(color, QColor(0x2A1408), share); }
QColor faded(QColor color, double alpha);
inline QRectF inset(const QRectF& box, double by) { return box.adjusted(by, by, -by, -by); }
inline QRectF around(QPointF center, double radius) {
    return {center.x() - radius, center.y() - radius, 2 * radius, 2 * radius};
}

QLinearGradient vertical(const QRectF& box, std::initializer_list<QColor> colors);
QPainterPath rounded(const QRectF& box, double radius);
QPainterPath oval(const QRectF& box);
QPainterPath polygon(const QPolygonF& points);
QPainterPath star(const QRectF& box, int points, double innerShare);
QPen line(const QColor& color, double width);

/// A shape with a gradient, a highlight and a dark rim.
void glossy(QPainter& painter, const QPainterPath& shape, const QColor& color, double rim = 2);
void glow(QPainter& painter, const QRectF& box, const QColor& color, double alpha = 1);
void tree(QPainter& painter, QPointF foot, double size);
/// An emoji, as large as fits.
void glyph(QPainter& painter, const QRectF& box, const QString& emoji);
/// Bold outlined letters, as large as fit.
void lettering(QPainter& painter, const QRectF& box, const QString& text, const QColor& color);
