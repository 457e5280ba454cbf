/*
 * Paints interface parts (windows, buttons, bars, marks) as vector shapes into a box, one function
 * to a style, and hands them out in a table from style name to function. Each function takes its
 * measures and colours from the brush, with fallbacks that grow with the box's short side. Shared
 * helpers do the layered work: one for sunken surfaces, one for raised controls, one for faces
 * that carry a label, one for stroked marks. Layers are painted back to front, so the order of the
 * calls inside a function decides what covers what. No state is kept here between calls.
 */
#include "artgen/Brush.h"

#include <cmath>

// Frames, buttons and marks. Whatever has a frame keeps it within 24 pixels of the edge, so that it can be nine-sliced.

namespace {

// Outline width: a short side of 42 gives 1.5; below 28 it stays at 1, and from about 62 on at
// 2.2.
double rimOf(const Brush& b) { return std::clamp(b.shortSide() / 28, 1.0, 2.2); }
// The fallback radius shrinks on small boxes: a usual 14 on a short side of 20 becomes 6. A radius
// given by the recipe is not capped here.
double radiusOf(const Brush& b, double usual) { return b.real("radius", std::min(usual, b.shortSide() * 0.3)); }

/// A surface that lies lower than what is around it.
void sunken(const Brush& b, const QRectF& box, double radius, const QColor& color, double alpha = 1) {
    const QPainterPath shape = rounded(box, radius);
    b.painter.fillPath(shape, vertical(box, {faded(shade(color, 0.06), alpha), faded(tint(color, 0.06), alpha)}));
    b.painter.save();
    // A stroke is centred on its path, so the clip leaves just its inner half: an inner shadow of
    // about 3.5 and 1.5 pixels, darkest at the edge where both overlap. Intersecting keeps a clip
    // that the caller has set. The restore must come before the final outline, or that would lose
    // its outer half too.
    b.painter.setClipPath(shape, Qt::IntersectClip);
    for (double width : {7, 3})
        b.painter.strokePath(shape.translated(0, 1), line(faded(shade(color, 0.7), 0.1), width));
    b.painter.restore();
    b.painter.strokePath(shape, line(faded(shade(color, 0.4), 0.9), 1.2));
}

void window(const Brush& b) {
    const QColor frame = b.color("wood");
    const double radius = radiusOf(b, 18), border = b.real("border", std::clamp(b.shortSide() / 30, 4.0, 10.0));
    const QPainterPath shape = rounded(inset(b.box, 1), radius);
    b.painter.fillPath(shape, vertical(b.box, {tint(frame, 0.25), frame}));
    // Inset by two more than the outline and with a radius two smaller, so that the corners stay
    // concentric. It covers 2 to 4 pixels from the edge, which just fits the narrowest fallback
    // border.
    b.painter.strokePath(rounded(inset(b.box, 3), radius - 2), line(tint(paletteColor("gold"), 0.35), 2));
    b.painter.strokePath(shape, line(shade(frame, 0.65), 2));
    sunken(b, inset(b.box, border), radius - border / 2, paletteColor(b.text("paper", "cream")));
}

void panel(const Brush& b) { sunken(b, inset(b.box, 1), radiusOf(b, 10), b.color("sand")); }

void darkInset(const Brush& b) {
    const double radius = radiusOf(b, 10);
    // Deeper than the palette's dark brown, so that red, grey and every quality colour read on it at 3 : 1.
    sunken(b, inset(b.box, 1), radius, b.color("#181009"), b.real("alpha", 0.96));
    // Painted last along the same path and slightly wider, so that the gold lies over the dark
    // outline that the sunken surface ends with.
    b.painter.strokePath(rounded(inset(b.box, 1), radius), line(faded(paletteColor("gold"), 0.7), 1.4));
}

void card(const Brush& b) {
    const QColor color = b.color("cream");
    // The three pixels left free at the bottom hold the shadow, which is the same shape two pixels
    // lower.
    const QPainterPath shape = rounded(b.box.adjusted(1, 1, -1, -3), radiusOf(b, 12));
    b.painter.fillPath(shape.translated(0, 2), faded(paletteColor("brown"), 0.3));
    b.painter.fillPath(shape, vertical(b.box, {tint(color, 0.7), color}));
    b.painter.strokePath(shape, line(mix(color, paletteColor("wood"), 0.7), 1.5));
}

void slot(const Brush& b) {
    glossy(b.painter, rounded(inset(b.box, 1), radiusOf(b, 10)), b.color("wood"), 1.4);
    sunken(b, inset(b.box, std::max(3.0, b.shortSide() / 20)), radiusOf(b, 10) - 3, shade(b.color("wood"), 0.6));
}

void frame(const Brush& b) {
    const double width = b.real("width", std::clamp(b.shortSide() / 20, 2.0, 5.0));
    // The wider stroke below reaches width / 2 + 0.75 outward from this path, so the inset of
    // width / 2 + 1 keeps it inside the box. The second stroke is two pixels narrower and leaves
    // one dark pixel on either side. Nothing is filled, so the middle stays open.
    const QPainterPath shape = rounded(inset(b.box, width / 2 + 1), radiusOf(b, 9));
    b.painter.strokePath(shape, line(shade(b.color("gold"), 0.5), width + 1.5));
    b.painter.strokePath(shape, line(tint(b.color("gold"), 0.2), width - 0.5));
}

// Relative luminance of an sRGB colour, from 0 for black to 1 for white; alpha is ignored. The
// contrast limits below are in this unit.
double luminance(const QColor& color) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
}

/// The same hue with no more light than `most`: its light scaled down, so that it keeps its chroma.
QColor noLighterThan(const QColor& color, double most) {
    const double own = luminance(color);
    if (own <= most) return color;
    const auto scaled = [&](int channel) {
        double v = channel / 255.0;
        v = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        // Luminance is a weighted sum of linear channels, so one factor on all three brings it to
        // the limit, apart from rounding. The factor has to be applied between decoding and
        // encoding: white limited to 0.235 becomes a grey of 133, not of 60.
        v *= most / own;
        v = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
        return std::clamp(int(std::lround(v * 255)), 0, 255);
    };
    return {scaled(color.red()), scaled(color.green()), scaled(color.blue()), color.alpha()};
}

/// Tinted toward white by `share`, but no lighter than `most`.
QColor tintUpTo(const QColor& color, double share, double most) {
    double low = 0, high = share;
    if (luminance(tint(color, high)) <= most) return tint(color, high);
    // Bisection: the tint at low is within the limit, the one at high is beyond it, and the
    // conditional picks which bound moves to the middle. It needs luminance to rise with the
    // share. Returning low keeps the result under the limit, provided the untinted colour was.
    for (int step = 0; step < 16; ++step)
        (luminance(tint(color, (low + high) / 2)) <= most ? low : high) = (low + high) / 2;
    return tint(color, low);
}

/// A yellow darkened goes olive; turned toward amber, it stays golden.
QColor warmed(const QColor& color) {
    const int hue = color.hsvHue();
    // Greys have hue -1 and pass unchanged. The new hue, 36, lies outside this band, so warming
    // twice does no more than warming once.
    if (hue < 38 || hue > 62) return color;
    return QColor::fromHsv(36, std::max(color.hsvSaturation(), 220), color.value(), color.alpha());
}

// A label on a control is white or dark brown (#491B00): both read at 3 : 1 on a face whose luminance lies between
// these two, and the whole face stays inside them, gloss and all. A light face (cream, sand) is for dark labels only.
constexpr double darkestFace = 0.205, usualFace = 0.235, lightestFace = 0.28, lightFace = 0.6;

/// A control's face: glossy, in a tone on which its label reads in either ink.
void face(const Brush& b, const QPainterPath& shape, const QColor& color) {
    if (luminance(color) > lightFace) return glossy(b.painter, shape, color, rimOf(b));
    // Warming comes before the limit because a change of hue changes the luminance as well.
    // Colours that are dark enough already keep their hue.
    const QColor body = noLighterThan(luminance(color) > usualFace ? warmed(color) : color, usualFace);
    // A body above the lower bound ends at it; one that is already darker gets a foot just a
    // little darker than itself.
    const QColor foot = luminance(body) > darkestFace ? noLighterThan(body, darkestFace) : shade(body, 0.1);
    const QRectF box = shape.boundingRect();
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    // The brightness falls slowly at first, then quickly between 0.46 and 0.54: that short step is
    // the edge of the gloss.
    gradient.setStops({{0, tintUpTo(body, 0.6, lightestFace)},
                       {0.46, tintUpTo(body, 0.18, (usualFace + lightestFace) / 2)},
                       {0.54, body},
                       {1, foot}});
    b.painter.fillPath(shape, gradient);
    const double rim = rimOf(b);
    b.painter.save();
    b.painter.setClipPath(shape, Qt::IntersectClip);
    // Clipped to its inner half, this light edge is 1.3 rims wide; the outline painted afterwards
    // covers half a rim of it, so 0.8 remains visible.
    QPen edge = line(body, rim * 2.6);
    edge.setBrush(vertical(box, {faded(Qt::white, 0.75), faded(Qt::white, 0.1), faded(shade(body, 0.6), 0.12)}));
    b.painter.strokePath(shape, edge);
    b.painter.restore();
    b.painter.strokePath(shape, line(shade(body, 0.55), rim));
}

/// Standing off the screen on a shadow; a control that carries a label takes the face that lets it read.
void raised(const Brush& b, const QPainterPath& shape, const char* color, bool labelled) {
    b.painter.fillPath(shape.translated(0, rimOf(b) * 1.5), faded(Qt::black, 0.28));
    if (labelled)
        face(b, shape, b.color(color));
    else
        glossy(b.painter, shape, b.color(color), rimOf(b));
}

// Leaves room for the shadow that is cast 1.5 rims down. With a short side of 56 the rim is 2: the
// face ends 4.5 pixels above the bottom of the box, its shadow 1.5.
QRectF faceOf(const Brush& b) { return inset(b.box, rimOf(b) * 0.75).adjusted(0, 0, 0, -rimOf(b) * 1.5); }
void button(const Brush& b) { raised(b, rounded(faceOf(b), radiusOf(b, 14)), "gold", true); }
// Round buttons carry a mark, not a label.
void roundButton(const Brush& b) { raised(b, rounded(faceOf(b), b.shortSide()), "gold", false); }

void titleBar(const Brush& b) {
    const QColor color = b.color("brown");
    b.painter.fillPath(rounded(b.box, b.real("radius", 0)),
                       vertical(b.box, {tint(color, 0.25), color, shade(color, 0.2)}));
    const QRectF trim(b.box.left(), b.box.bottom() - 5, b.box.width(), 5);
    b.painter.fillRect(trim, vertical(trim, {tint(paletteColor("gold"), 0.6), shade(paletteColor("gold"), 0.3)}));
}

void tab(const Brush& b) {
    const double radius = radiusOf(b, 14);
    // Lengthened by the radius, so that the lower round corners fall below the box and the sides
    // run straight down to its foot.
    face(b, rounded(inset(b.box, 1).adjusted(0, 0, 0, radius), radius), b.color("gold"));
}

void track(const Brush& b) { sunken(b, inset(b.box, 0.6), b.real("radius", b.shortSide()), b.color("dark")); }
void bar(const Brush& b) {
    glossy(b.painter, rounded(inset(b.box, 0.6), b.real("radius", b.shortSide())), b.color("green"), 1);
}

void badge(const Brush& b) {
    const QPainterPath shape = rounded(inset(b.box, 2), b.shortSide());
    face(b, shape, b.color("red"));
    // Half of the ring is at most 1.54 pixels, within the inset of 2. It is wider than the face's
    // own outline and covers it.
    b.painter.strokePath(shape, line(paletteColor(b.text("ring", "white")), rimOf(b) * 1.4));
}

/// A band that fades out at both ends, behind a name.
void plate(const Brush& b) {
    const auto across = [&](const QColor& color, double alpha) {
        QLinearGradient gradient(b.box.topLeft(), b.box.topRight());
        gradient.setStops(
            {{0, faded(color, 0)}, {0.2, faded(color, alpha)}, {0.8, faded(color, alpha)}, {1, faded(color, 0)}});
        return gradient;
    };
    b.painter.fillRect(b.box, across(b.color("dark"), b.real("alpha", 0.85)));
    // A thin band would be mostly gold, so it goes without the two lines.
    if (b.box.height() < 12) return;
    for (double y : {b.box.top(), b.box.bottom() - 1})
        b.painter.fillRect(QRectF(b.box.left(), y, b.box.width(), 1), across(paletteColor("gold"), 0.9));
}

void rule(const Brush& b) { b.painter.fillPath(rounded(b.box, b.shortSide()), faded(b.color("wood"), 0.6)); }

void ribbon(const Brush& b) {
    // As a share of the width: in a box of 200 by 40 it is min(24, 40) / 200 = 0.12.
    const double tail = std::min(b.box.height() * 0.6, b.box.width() / 5) / b.box.width();
    for (const auto& [edge, in] : {std::pair(0.01, 1.0), {0.99, -1.0}}) {
        // Each end runs 1.5 tails inward, beneath the band that starts after one tail and is
        // painted later, so no gap shows at the joint. The last point cuts the notch; the sign of
        // `in` mirrors the right end.
        const QPolygonF end{{b.at(edge, 0.25), b.at(edge + in * tail * 1.5, 0.25), b.at(edge + in * tail * 1.5, 0.97),
                             b.at(edge, 0.97), b.at(edge + in * tail / 2, 0.61)}};
        glossy(b.painter, polygon(end), shade(b.color("red"), 0.25), rimOf(b));
    }
    glossy(b.painter, rounded(b.part(tail, 0.03, 1 - 2 * tail, 0.8), 6), b.color("red"), rimOf(b));
}

/// Drawn pointing right, and turned by the recipe's "direction".
QPainterPath pointing(const Brush& b, QPolygonF shares) {
    const QString direction = b.text("direction", "right");
    // Mirroring has to precede the swap of the axes: for "up" a tip at (0.95, 0.5) becomes (0.05,
    // 0.5), then (0.5, 0.05). A word other than the three tested leaves the shape pointing right.
    for (QPointF& point : shares) {
        if (direction == "left" || direction == "up") point.rx() = 1 - point.x();
        point = direction == "up" || direction == "down" ? b.at(point.y(), point.x()) : b.at(point.x(), point.y());
    }
    return polygon(shares);
}

void triangle(const Brush& b) {
    glossy(b.painter, pointing(b, {{{0.15, 0.08}, {0.9, 0.5}, {0.15, 0.92}}}), b.color("gold"), rimOf(b));
}

void arrow(const Brush& b) {
    const QPolygonF shares{
        {{0.06, 0.32}, {0.5, 0.32}, {0.5, 0.07}, {0.95, 0.5}, {0.5, 0.93}, {0.5, 0.68}, {0.06, 0.68}}};
    glossy(b.painter, pointing(b, shares), b.color("gold"), rimOf(b));
}

void strokes(const Brush& b, const std::vector<std::vector<QPointF>>& lines, const char* color) {
    // The shares refer to a centred square, so a mark is not stretched in a wide box.
    const Brush square = b.within(around(b.box.center(), b.shortSide() / 2));
    QPainterPath path;
    for (const auto& shares : lines) {
        QPolygonF points;
        for (QPointF share : shares) points << square.at(share.x(), share.y());
        path.addPolygon(points);
    }
    // All lines are in one path, so the dark stroke lies wholly under the coloured one. Painted
    // line by line, the second line's dark edge would cut across the first. It shows by 0.05 of
    // the short side on either side.
    b.painter.strokePath(path, line(shade(b.color(color), 0.7), b.shortSide() * 0.26));
    b.painter.strokePath(path, line(b.color(color), b.shortSide() * 0.16));
}

void tick(const Brush& b) { strokes(b, {{{0.17, 0.52}, {0.4, 0.78}, {0.84, 0.2}}}, "green"); }
void cross(const Brush& b) { strokes(b, {{{0.2, 0.2}, {0.8, 0.8}}, {{0.8, 0.2}, {0.2, 0.8}}}, "white"); }
void plus(const Brush& b) { strokes(b, {{{0.15, 0.5}, {0.85, 0.5}}, {{0.5, 0.15}, {0.5, 0.85}}}, "white"); }
void minus(const Brush& b) { strokes(b, {{{0.15, 0.5}, {0.85, 0.5}}}, "white"); }

void closeButton(const Brush& b) {
    raised(b, rounded(faceOf(b), b.shortSide()), "red", false);
    // The mark's brush is made from the painter and a smaller box alone; this button's recipe is
    // not handed on.
    cross({b.painter, inset(faceOf(b), b.shortSide() * 0.2)});
}

void starMark(const Brush& b) {
    glossy(b.painter, star(inset(b.box, 1).translated(0, b.box.height() * 0.04), 5, 0.5), b.color("gold"), rimOf(b));
}

void bubble(const Brush& b) {
    const double tail = std::min(16.0, b.box.height() * 0.2), x = b.box.left() + b.box.width() * b.real("tail", 0.25);
    const QRectF body = inset(b.box, 1.5).adjusted(0, 0, 0, -tail);
    // The tail starts two pixels inside the body, so that the union is one shape and the outline
    // does not run between them.
    const QPolygonF point{
        {{x - tail / 2, body.bottom() - 2}, {x + tail, body.bottom() - 2}, {x - tail / 2, b.box.bottom() - 1}}};
    const QPainterPath shape = rounded(body, radiusOf(b, 16)).united(polygon(point));
    b.painter.fillPath(shape, vertical(b.box, {tint(b.color("cream"), 0.8), b.color("cream")}));
    b.painter.strokePath(shape, line(paletteColor("wood"), 2));
}

void flat(const Brush& b) {
    b.painter.fillPath(rounded(b.box, b.real("radius", 0)), faded(b.color("cream"), b.real("alpha", 1)));
}
void light(const Brush& b) { glow(b.painter, b.box, b.color("gold"), b.real("alpha", 1)); }
void nothing(const Brush&) {}

}  // namespace

Styles controlStyles() {
    // The keys are independent of the function names: "inset" is darkInset, "line" is rule, "glow"
    // is light. A function can be renamed freely, but a changed key no longer answers to the old
    // name. "icon" is a valid style that paints nothing.
    return {{"window", window}, {"panel", panel},   {"inset", darkInset},   {"card", card},         {"slot", slot},
            {"frame", frame},   {"button", button}, {"round", roundButton}, {"titlebar", titleBar}, {"tab", tab},
            {"track", track},   {"bar", bar},       {"badge", badge},       {"plate", plate},       {"line", rule},
            {"ribbon", ribbon}, {"arrow", arrow},   {"triangle", triangle}, {"tick", tick},         {"cross", cross},
            {"plus", plus},     {"minus", minus},   {"close", closeButton}, {"star", starMark},     {"bubble", bubble},
            {"flat", flat},     {"glow", light},    {"icon", nothing}};
}
