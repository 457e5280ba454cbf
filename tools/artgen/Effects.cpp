#include <numbers>

#include "artgen/Brush.h"

// Animations: each paints the frame at `phase`, with its own glyph or text.

namespace {

constexpr double turn = 2 * std::numbers::pi;

QPointF onRing(const Brush& b, double share, double reach) {
    return b.at(0.5 + std::cos(share * turn) * reach / 2, 0.5 + std::sin(share * turn) * reach / 2);
}

QRectF scaled(const QRectF& box, double share) {
    return {box.center() - QPointF(box.width(), box.height()) * share / 2, box.size() * share};
}

void sparkle(const Brush& b, QPointF center, double radius) {
    glow(b.painter, around(center, radius * 1.3), b.color("gold"), 0.9);
    b.painter.fillPath(star(around(center, radius), 4, 0.25), Qt::white);
}

void emblem(const Brush& b, const QRectF& box) {
    if (b.recipe.contains("glyph")) glyph(b.painter, box, b.text("glyph"));
    if (b.recipe.contains("text")) lettering(b.painter, box, b.text("text"), b.color("gold"));
}

void rays(const Brush& b) {
    constexpr int count = 12;
    QRadialGradient fade(b.box.center(), b.shortSide() / 2);
    fade.setStops({{0, faded(tint(b.color("gold"), 0.7), 0.9)}, {1, faded(b.color("gold"), 0)}});
    for (int i = 0; i < count; ++i) {
        b.painter.fillPath(
            polygon({{b.box.center(), onRing(b, (i + b.phase) / count, 1), onRing(b, (i + b.phase + 0.5) / count, 1)}}),
            fade);
    }
    glow(b.painter, scaled(b.box, 0.6), b.color("gold"), 0.7);
}

/// A fan of rays that rises from the middle of the lower edge, longest straight up, and leaves the half disc of
/// `clear` (of the height) around that point empty: it plays over a trophy that stands there, between texts at its
/// sides and under it. Each ray swells and fades in its own turn.
void crown(const Brush& b) {
    constexpr int count = 7;
    constexpr double spread = 0.065;  // of a turn, either side of straight up
    constexpr double halfWidth = 0.011;
    const QPointF origin = b.at(0.5, 1);
    const double clear = b.real("clear", 0.4) * b.box.height(), longest = b.box.height();
    const QColor gold = b.color("gold");
    const auto onRay = [&](double share, double reach) {
        return origin + QPointF(std::cos(share * turn), std::sin(share * turn)) * reach;
    };
    for (int i = 0; i < count; ++i) {
        const double across = 2.0 * i / (count - 1) - 1, swell = 0.5 + 0.5 * std::sin((b.phase + i * 0.37) * turn);
        const double share = -0.25 + across * spread;
        const double reach = clear + (longest - clear) * (1 - 0.5 * across * across) * (0.7 + 0.3 * swell);
        QRadialGradient fade(origin, reach);
        fade.setStops({{0, faded(tint(gold, 0.35), 0)},
                       {clear / reach, faded(tint(gold, 0.35), 0.6 + 0.35 * swell)},
                       {1, faded(gold, 0)}});
        b.painter.fillPath(
            polygon({onRay(share - halfWidth, clear), onRay(share, reach), onRay(share + halfWidth, clear)}), fade);
        if (i % 2 == 0) sparkle(b, onRay(share, clear + (reach - clear) * 0.55), b.box.width() * 0.035 * swell);
    }
}

void burst(const Brush& b) {
    constexpr int sparks = 14;
    const double spread = 1 - std::pow(0.9 - 0.9 * b.phase, 2.5);
    b.painter.setOpacity(std::min(1.0, (1 - b.phase) * 2.2));
    glow(b.painter, scaled(b.box, spread), b.color("gold"), 1 - b.phase);
    b.painter.strokePath(oval(scaled(b.box, spread * 0.8)),
                         line(faded(tint(b.color("gold"), 0.4), 0.8), b.shortSide() * 0.05 * (1 - b.phase)));
    Dice dice(b.number);
    for (int i = 0; i < sparks; ++i) {
        sparkle(b, onRing(b, (i + dice.real()) / sparks, spread * dice.real(0.5, 0.86)),
                b.shortSide() * dice.real(0.03, 0.06));
    }
    emblem(b, scaled(b.box, spread * 0.65));
}

/// Sparks that fly out and fade, with no glow behind them: it plays over the rows of a result.
void fireworks(const Brush& b) {
    constexpr int sparks = 16;
    const double spread = 1 - std::pow(1 - b.phase, 2);
    b.painter.setOpacity(std::min(1.0, (1 - b.phase) * 2));
    Dice dice(b.number);
    for (int i = 0; i < sparks; ++i) {
        sparkle(b, onRing(b, (i + dice.real()) / sparks, 0.2 + spread * dice.real(0.55, 0.8)),
                b.shortSide() * dice.real(0.025, 0.045));
    }
}

/// Lights that circle a button, and leave its middle clear.
void orbit(const Brush& b) {
    b.painter.strokePath(oval(scaled(b.box, 0.78)),
                         line(faded(b.color("gold"), 0.3 + 0.15 * std::sin(b.phase * turn)), b.shortSide() * 0.06));
    for (int comet = 0; comet < 2; ++comet) {
        for (int i = 5; i >= 0; --i)
            sparkle(b, onRing(b, (comet + b.phase) / 2 - i * 0.04, 0.78), b.shortSide() * (0.085 - i * 0.012));
    }
    emblem(b, scaled(b.box, 0.45));
}

void twinkle(const Brush& b) {
    glow(b.painter, b.box, b.color("gold"), 0.6 + 0.2 * std::sin(b.phase * turn));
    emblem(b, scaled(b.box, 0.82 + 0.04 * std::sin(b.phase * turn)));
    for (int i = 0; i < 3; ++i)
        sparkle(b, onRing(b, 0.12 + i / 3.0, 0.66),
                b.shortSide() * 0.11 * std::abs(std::sin((b.phase + i / 3.0) * turn / 2)));
}

/// Lands from a large size and stays.
void slam(const Brush& b) {
    const double landed = std::min(1.0, 0.25 + b.phase * 2);
    b.painter.setOpacity(landed);
    rays(b);
    emblem(b, scaled(b.box, 1 - 0.2 * landed));
}

void bob(const Brush& b) {
    const double side = b.shortSide(), room = b.box.height() - side;
    emblem(b, {b.box.center().x() - side / 2, b.box.top() + room * (0.5 - 0.5 * std::cos(b.phase * turn)), side, side});
}

void fall(const Brush& b) {
    Dice dice(b.number);
    for (int i = 0; i < 22; ++i) {
        const double x = dice.real(0.06, 0.94), y = std::fmod(dice.real() + b.phase, 1);
        b.painter.setOpacity(std::min(1.0, 2 * std::sin(y * turn / 2)));
        emblem(b,
               around(b.at(x + 0.02 * std::sin(y * 2 * turn), 0.05 + 0.9 * y), b.shortSide() * dice.real(0.02, 0.04)));
    }
}

void spinner(const Brush& b) {
    constexpr int dots = 8;
    for (int i = 0; i < dots; ++i) {
        const QPainterPath dot =
            oval(around(onRing(b, b.phase - double(i) / dots, 0.72), b.shortSide() * (0.11 - i * 0.008)));
        b.painter.setOpacity(1 - i * 0.1);
        b.painter.fillPath(dot, b.color("white"));
        b.painter.strokePath(dot, line(paletteColor("brown"), 1.2));
    }
}

/// A whole strip of "frames" in one plain picture: the ring under a finger.
void ripple(const Brush& b) {
    const double frames = b.real("frames", 8);
    for (int i = 0; i < frames; ++i) {
        const QPainterPath ring = oval(scaled(b.part(i / frames, 0, 1 / frames, 1), 0.25 + 0.65 * i / frames));
        b.painter.setOpacity(1 - i / frames);
        b.painter.strokePath(ring, line(b.color("gold"), 6));
        b.painter.strokePath(ring, line(Qt::white, 3));
    }
}

}  // namespace

Styles effectStyles() {
    return {{"rays", rays},   {"crown", crown},     {"burst", burst},  {"fireworks", fireworks},
            {"orbit", orbit}, {"twinkle", twinkle}, {"slam", slam},    {"bob", bob},
            {"fall", fall},   {"spinner", spinner}, {"ripple", ripple}};
}
