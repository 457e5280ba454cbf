/*
 * Gives the picture styles their common tools: reading a recipe's fields, naming and mixing
 * colours, building outlines, and painting finished shapes, emoji and letters. A recipe value goes
 * through valueOf, which picks the family member's own entry; colours then go through
 * paletteColor, and tint and shade derive lighter and darker ones with mix. The shape functions
 * only return paths, which glossy and its like fill and stroke. glyph and lettering share one lock
 * around their use of fonts.
 */
#include "artgen/Brush.h"

#include <QJsonArray>
#include <mutex>
#include <numbers>

namespace {

const std::map<QString, QRgb> palette = {
    {"gold", 0xF7B733},   {"orange", 0xF58634}, {"red", 0xE8503F},   {"coral", 0xEE6552}, {"pink", 0xF27BA8},
    {"purple", 0xA56BE0}, {"blue", 0x45A8E8},   {"teal", 0x35BFB0},  {"green", 0x7CC644}, {"cream", 0xFFF1D0},
    {"sand", 0xEBD3A2},   {"wood", 0xB9783C},   {"brown", 0x6B3E1C}, {"dark", 0x33231A},  {"slate", 0x6F8196},
    {"navy", 0x27405F},   {"grey", 0xB4AEA6},   {"white", 0xFFFFFF}, {"black", 0x000000}};

QJsonValue valueOf(const Brush& brush, const char* field) {
    // A list is used in turns: with three entries, index 4 takes entry 1. It must have at least
    // one entry, as its size is the divisor.
    const QJsonValue value = brush.recipe[field];
    return value.isArray() ? value.toArray().at(brush.index % value.toArray().size()) : value;
}

std::mutex fontMutex;  // the font engines are not to be shared between threads

}  // namespace

QString Brush::text(const char* field, const QString& fallback) const {
    // A missing field, or one that is not a string, gives the fallback, in which {n} is replaced
    // too.
    return valueOf(*this, field).toString(fallback).replace("{n}", QString::number(number));
}

double Brush::real(const char* field, double fallback) const { return valueOf(*this, field).toDouble(fallback); }
QColor Brush::color(const char* fallback) const { return paletteColor(text("color", fallback)); }

QColor paletteColor(const QString& name) {
    // Only names with "#" go to QColor, which knows colour names of its own; "red" must come from
    // the palette. A malformed "#" value ends in the exception below.
    if (name.startsWith('#') && QColor(name).isValid()) return name;
    if (!palette.contains(name)) throw std::runtime_error("no such colour: " + name.toStdString());
    return palette.at(name);
}

QColor mix(const QColor& from, const QColor& to, double share) {
    // Cuts to a whole number: from 100 to 201 at 0.5 gives 150. The share is to lie within 0 and
    // 1, or a part could leave the range of a colour.
    const auto part = [&](int a, int b) { return int(a + (b - a) * share); };
    return {part(from.red(), to.red()), part(from.green(), to.green()), part(from.blue(), to.blue()), from.alpha()};
}

QColor faded(QColor color, double alpha) {
    // Replaces the alpha the colour had; it does not multiply it.
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

QLinearGradient vertical(const QRectF& box, std::initializer_list<QColor> colors) {
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    double stop = 0;
    // Spreads the colours evenly: three stand at 0, 0.5 and 1. At least two are needed, since the
    // divisor is their number less one.
    for (const QColor& color : colors) gradient.setColorAt(stop++ / double(colors.size() - 1), color);
    return gradient;
}

QPainterPath rounded(const QRectF& box, double radius) {
    QPainterPath path;
    // At most half the shorter side: a 20 by 10 box holds a radius of 8 down to 5. The inner max
    // keeps the upper bound from falling below the lower, which std::clamp does not allow.
    radius = std::clamp(radius, 0.0, std::max(0.0, std::min(box.width(), box.height()) / 2));
    path.addRoundedRect(box, radius, radius);
    return path;
}

QPainterPath oval(const QRectF& box) {
    QPainterPath path;
    path.addEllipse(box);
    return path;
}

QPainterPath polygon(const QPolygonF& points) {
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QPainterPath star(const QRectF& box, int points, double innerShare) {
    QPolygonF corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Corners alternate between the box's edge and innerShare of that reach, clockwise from
        // the top. Five points make ten corners 36 degrees apart.
        const double angle = i * std::numbers::pi / points, reach = (i % 2 ? innerShare : 1) / 2;
        corners << box.center() + QPointF(std::sin(angle) * box.width(), -std::cos(angle) * box.height()) * reach;
    }
    return polygon(corners);
}

QPen line(const QColor& color, double width) { return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin}; }

void glossy(QPainter& painter, const QPainterPath& shape, const QColor& color, double rim) {
    const QRectF box = shape.boundingRect();
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setStops({{0, tint(color, 0.6)}, {0.46, tint(color, 0.18)}, {0.54, color}, {1, shade(color, 0.1)}});
    painter.fillPath(shape, body);
    painter.save();
    // The clip hides the outer half of the light edge, so with a rim of 2 its pen of 5.2 shows 2.6
    // inside. The dark rim is drawn after restore, because it must reach both sides of the
    // outline.
    painter.setClipPath(shape, Qt::IntersectClip);
    QPen edge = line(color, rim * 2.6);
    edge.setBrush(vertical(box, {faded(Qt::white, 0.75), faded(Qt::white, 0.1), faded(shade(color, 0.6), 0.35)}));
    painter.strokePath(shape, edge);
    painter.restore();
    painter.strokePath(shape, line(shade(color, 0.55), rim));
}

void glow(QPainter& painter, const QRectF& box, const QColor& color, double alpha) {
    QRadialGradient gradient({0.5, 0.5}, 0.5);
    // Coordinates are shares of the painted shape, so the gradient stretches with the oval and
    // fades out at its edge.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops({{0, faded(tint(color, 0.6), alpha)}, {0.45, faded(color, alpha * 0.6)}, {1, faded(color, 0)}});
    painter.fillPath(oval(box), gradient);
}

void glyph(QPainter& painter, const QRectF& box, const QString& emoji) {
    QImage picture;
    {
        // The lock covers the cache as well as the font. The picture is copied out under it, so
        // the scaling below can run without it.
        const std::lock_guard lock(fontMutex);
        static std::map<QString, QImage> drawn;
        if (!drawn.contains(emoji)) {
            QImage cell(136, 128, QImage::Format_ARGB32_Premultiplied);  // the size of the font's own bitmaps
            cell.fill(0);
            QPainter cellPainter(&cell);
            QFont font("Noto Color Emoji");
            font.setPixelSize(109);
            cellPainter.setFont(font);
            cellPainter.drawText(cell.rect(), Qt::AlignCenter | Qt::TextDontClip, emoji);
            cellPainter.end();
            // Cuts 4 from the left and right of the 136 wide cell, which leaves a square.
            drawn[emoji] = cell.copy(4, 0, 128, 128);
        }
        picture = drawn[emoji];
    }
    const double side = std::min(box.width(), box.height());
    // Counts device pixels: a side of 50 under a scale of 2 is scaled to 100, then drawn into 50
    // units, so it stays sharp. hypot keeps the figure right under rotation.
    const int pixels = int(side * std::hypot(painter.transform().m11(), painter.transform().m12()));
    if (pixels > 0)
        painter.drawImage(around(box.center(), side / 2),
                          picture.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void lettering(QPainter& painter, const QRectF& box, const QString& text, const QColor& color) {
    QPainterPath letters;
    {
        const std::lock_guard lock(fontMutex);
        QFont font(QStringList{"Noto Sans", "Noto Sans CJK SC"});
        font.setPixelSize(100);
        font.setBold(true);
        letters.addText(0, 0, font, text);
    }
    // Overlapping outlines stay filled; the default rule would leave holes where they cross.
    letters.setFillRule(Qt::WindingFill);
    constexpr double outline = 16;
    // The outline reaches 8 beyond the letters and the shadow 5 further down, so a margin of 16
    // holds both. It also keeps the divisors above zero for a text with no outlines.
    const QRectF bounds = inset(letters.boundingRect(), -outline);
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    painter.save();
    // Read from the last to the first: the letters are centred on the origin, scaled, then moved
    // to the middle of the box.
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-bounds.center());
    painter.strokePath(letters.translated(0, 5), line(shade(color, 0.8), outline));
    painter.strokePath(letters, line(shade(color, 0.65), outline));
    // Filled last, to cover the half of the outline that lies inside the letters.
    painter.fillPath(letters, vertical(letters.boundingRect(), {tint(color, 0.85), tint(color, 0.2), color}));
    painter.restore();
}
