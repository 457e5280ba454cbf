/*
 * Paints the landscape styles of the recipes: city views, an office, page backdrops, campaign
 * maps, buildings, cars and slanted floors. Each style takes a Brush, reads its options from the
 * recipe with defaults, and paints back to front, so the order of calls decides what covers what.
 * City and map scatter their details with Dice seeded from the picture's number and "seed"; the
 * helpers share that one Dice, so an added or dropped draw changes everything scattered after it.
 * The table at the end is how paintRecipe reaches the styles.
 */
#include <QJsonArray>
#include <span>

#include "artgen/Brush.h"
#include "view/campaign/StagePlan.h"

namespace {

// Palette names for tower walls; each must be one that paletteColor knows.
constexpr std::array facades{"blue", "teal", "orange", "gold", "slate", "pink", "purple", "sand"};

// `center` is the middle of the flat base's top edge. For size 100 the base is 200 wide and 50
// high, and the puffs rise 45 and 24 above it. The shapes are united before filling, since
// translucent white would show brighter where they overlap.
void cloud(QPainter& painter, QPointF center, double size) {
    QPainterPath shape = rounded({center.x() - size, center.y(), 2 * size, size * 0.5}, size);
    shape = shape.united(oval(around(center + QPointF(-size * 0.3, 0), size * 0.45)));
    painter.fillPath(shape.united(oval(around(center + QPointF(size * 0.3, size * 0.1), size * 0.34))),
                     faded(Qt::white, 0.85));
}

/// A row of towers that stand on the bottom of the box, veiled by that much haze.
void skyline(const Brush& b, Dice& dice, const QColor& haze, double distance, const QColor& windows) {
    // Widths follow the unit, and a low, wide box still gets broad towers: 900 by 200 gives
    // max(200, 300) / 4 = 75, where 300 by 200 gives 50.
    const double unit = std::max(b.box.height(), b.box.width() / 3) / 4;
    // Starts half a unit outside, so the first tower is cut by the edge. Each step is at least 0.7
    // unit, which ends the loop and keeps towers from overlapping.
    for (double x = b.box.left() - unit / 2; x < b.box.right();) {
        const double width = unit * dice.real(0.7, 1.15), height = b.box.height() * dice.real(0.45, 1);
        const QRectF tower(x, b.box.bottom() - height, width, height);
        // The larger the distance, the more the wall takes the haze's colour, which sets the far
        // row behind the near one.
        const QColor wall = mix(paletteColor(dice.pick(facades)), haze, distance);
        b.painter.fillRect(tower, vertical(tower, {tint(wall, 0.12), shade(wall, 0.08)}));
        b.painter.fillRect(tower.adjusted(width * 0.84, 0, 0, 0), faded(shade(wall, 0.5), 0.25));
        // A roof hut, 0.01 unit taller than its rise above the tower, so that no seam shows
        // between them.
        b.painter.fillRect(QRectF(x + width * 0.2, tower.top() - unit * 0.08, width * 0.5, unit * 0.09), wall);
        // Rows stop 0.2 unit above the foot. The last column ends at 0.74 of the width, clear of
        // the shaded strip that begins at 0.84.
        for (double y = tower.top() + unit * 0.14; y < tower.bottom() - unit * 0.2; y += unit * 0.22) {
            for (int column = 0; column < 3; ++column) {
                // Distance dims the windows too: at 0.7 the factor is 0.51, so 0.3 to 0.9 becomes
                // about 0.15 to 0.46.
                b.painter.fillRect(QRectF(x + width * (0.11 + 0.24 * column), y, width * 0.15, unit * 0.12),
                                   faded(windows, dice.real(0.3, 0.9) * (1 - distance * 0.7)));
            }
        }
        x += width + unit * dice.real(0, 0.12);
    }
}

/// Land far behind the towers, standing on the horizon: "hills", snowy "peaks" or a smoking "volcano".
void range(const Brush& b, Dice& dice, const QString& kind, const QColor& haze, double horizon) {
    // The strip ends exactly at the horizon, where the ground will begin.
    const QRectF land = b.part(0, horizon * 0.2, 1, horizon * 0.8);
    QPainter& painter = b.painter;
    if (kind == "volcano") {
        const double foot = land.bottom(), top = land.top() + land.height() * 0.12, mid = land.center().x();
        const double base = land.width() * 0.2, crater = land.width() * 0.035;
        // The cone is 40% of the land's width at the foot and 7% at the crater. This branch draws
        // nothing from the dice, so the towers after it fall as they would with no range.
        const QPainterPath cone =
            polygon({{mid - base, foot}, {mid - crater, top}, {mid + crater, top}, {mid + base, foot}});
        const QColor rock = mix(paletteColor("brown"), haze, 0.25);
        painter.fillPath(cone,
                         vertical(land.adjusted(0, land.height() * 0.1, 0, 0), {shade(rock, 0.2), tint(rock, 0.1)}));
        glow(painter, around({mid, top}, land.height() * 0.35), paletteColor("orange"), 0.8);
        painter.setPen(line(QColor(0xFF7A2A), land.height() * 0.035));
        // The two streams leave the crater at different points and stop 0.35 of the land's height
        // above the foot, inside the cone.
        for (double side : {-1.0, 0.4}) {
            QPainterPath lava({mid + side * crater * 0.6, top});
            lava.quadTo(mid + side * base * 0.15, top + land.height() * 0.3, mid + side * base * 0.3,
                        foot - land.height() * 0.35);
            painter.strokePath(lava, painter.pen());
        }
        // Each puff drifts right and up, grows and thins: the opacities are 0.75, 0.63 and 0.51.
        for (int puff = 0; puff < 3; ++puff) {
            const QPointF at(mid + land.width() * (0.02 + puff * 0.04), top - land.height() * (0.12 + puff * 0.1));
            const double size = land.height() * (0.12 + puff * 0.04);
            painter.fillPath(oval(around(at, size)), faded(QColor(0x8A8290), 0.75 - puff * 0.12));
        }
        return;
    }
    // Any kind other than "volcano" and "peaks" comes out as hills.
    const bool peaks = kind == "peaks";
    const QColor near = peaks ? mix(paletteColor("slate"), haze, 0.3) : mix(paletteColor("green"), haze, 0.35);
    // Row 0 is the far one, hazier and higher. The near row is painted over it at 0.7 of the
    // height, so the far tops stay in view.
    for (int row = 0; row < 2; ++row) {
        const QColor hue = row == 0 ? mix(near, haze, 0.4) : near;
        for (double x = land.left() - land.width() * dice.real(0, 0.08); x < land.right();) {
            const double wide = land.width() * dice.real(0.12, 0.22),
                         high = land.height() * dice.real(0.45, 0.95) * (row == 0 ? 1 : 0.7);
            const QPointF top(x + wide / 2, land.bottom() - high);
            if (peaks) {
                painter.fillPath(polygon({{x, land.bottom()}, top, {x + wide, land.bottom()}}),
                                 vertical({top, QPointF(x + wide, land.bottom())}, {tint(hue, 0.15), hue}));
                const double cap = 0.28;
                // The cap's right end lies on the slope: for a peak 100 wide and 200 high it is 14
                // across and 56 down. The points between alternate in depth to make the lower edge
                // ragged.
                painter.fillPath(polygon({top, top + QPointF(wide / 2 * cap, high * cap),
                                          top + QPointF(wide / 6 * cap, high * cap * 0.8),
                                          top + QPointF(-wide / 6 * cap, high * cap),
                                          top + QPointF(-wide / 2 * cap, high * cap * 0.85)}),
                                 faded(Qt::white, 0.95));
            } else {
                // The oval is twice the hill's height, so its centre is on the horizon. The lower
                // half must be covered by the ground, which city paints later.
                painter.fillPath(oval({x - wide * 0.2, top.y(), wide * 1.4, high * 2}),
                                 vertical({top, QPointF(x, land.bottom())}, {tint(hue, 0.2), hue}));
            }
            // Steps shorter than the width make neighbours overlap and leave no gaps along the
            // horizon.
            x += wide * dice.real(0.55, 0.9);
        }
    }
}

/// The ground in front of the towers: "paving" (a square), "grass", "sand", "snow" or "water".
void ground(const Brush& b, Dice& dice, const QString& kind, const QString& time, const QColor& high, double horizon) {
    const QRectF area = b.part(0, horizon, 1, 1 - horizon);
    QPainter& painter = b.painter;
    // The share of the upper sky's colour that tints the ground: none by day, 0.3 at dusk and
    // night.
    const double dusk = time == "day" ? 0 : 0.3;
    if (kind == "water") {
        const QColor sea = mix(QColor(0x2E8FD8), high, dusk + 0.1);
        painter.fillRect(area, vertical(area, {tint(sea, 0.35), sea, shade(sea, 0.2)}));
        for (int wave = 0; wave < 26; ++wave) {
            // Depth runs from the horizon to the bottom edge, and nearer waves are larger,
            // stronger and thicker. At depth 0.5 with a short side of 400, a wave reaches 26 px to
            // each side at opacity 0.5.
            const double depth = dice.real(0.1, 0.95), size = b.shortSide() * (0.03 + depth * 0.07);
            const QPointF at = b.at(dice.real(0, 1), horizon + (1 - horizon) * depth);
            QPainterPath crest({at.x() - size, at.y()});
            crest.quadTo(at.x(), at.y() - size * 0.35, at.x() + size, at.y());
            painter.strokePath(crest, line(faded(Qt::white, 0.35 + depth * 0.3), 1 + depth * 1.5));
        }
        return;
    }
    // "paving", "sand" and any unknown kind share the last colour; "grass" and "snow" have fixed
    // ones.
    const QColor plain = kind == "grass" ? paletteColor("green") : kind == "snow" ? QColor(0xF2F7FF) : b.color("sand");
    const QColor land = mix(plain, high, dusk);
    painter.fillRect(area, vertical(area, {tint(land, 0.2), shade(land, kind == "snow" ? 0.06 : 0.15)}));
    if (kind == "paving") {
        painter.setPen(line(faded(shade(land, 0.5), 0.2), 1.5));
        // The lines fan out for perspective: 0.07 of the width apart at the horizon, 0.2 at the
        // bottom.
        for (int i = -8; i <= 8; ++i) painter.drawLine(b.at(0.5 + i * 0.07, horizon), b.at(0.5 + i * 0.2, 1));
        for (int i = 1; i < 8; ++i)
            painter.drawLine(QLineF(area.topLeft(), area.topRight()).translated(0, area.height() * i * i / 56));
        return;
    }
    // Drifts, dunes or tufts that catch the light.
    for (int i = 0; i < 14; ++i) {
        const double depth = dice.real(0.15, 0.95), size = b.shortSide() * (0.06 + depth * 0.12);
        const QPointF at = b.at(dice.real(0, 1), horizon + (1 - horizon) * depth);
        QPainterPath swell({at.x() - size * 2, at.y()});
        swell.quadTo(at.x(), at.y() - size * 0.5, at.x() + size * 2, at.y());
        // Tufts on grass are darker than the land, while drifts and dunes are lighter.
        painter.strokePath(swell, line(faded(kind == "grass" ? shade(land, 0.3) : Qt::white, 0.35), 1.5 + depth));
    }
}

/// A suspension bridge along the horizon, its deck just above the ground: two towers and the cable that sags
/// between them.
void bridge(const Brush& b, double horizon) {
    QPainter& painter = b.painter;
    const QColor steel(0xD8543A);
    const double deck = b.box.top() + b.box.height() * horizon * 0.97, rise = b.box.height() * horizon * 0.5;
    const double left = b.at(0.22, 0).x(), right = b.at(0.78, 0).x(), span = right - left;
    // Three pieces that meet at the tower tops, where each gives deck - rise. The outer ones fall
    // to a quarter of the rise at the box's edges; the middle one is a parabola that sags to 0.15
    // of the rise at t = 0.5.
    const auto cableAt = [&](double x) {
        if (x < left) return deck - rise * (0.25 + 0.75 * (x - b.box.left()) / (left - b.box.left()));
        if (x > right) return deck - rise * (0.25 + 0.75 * (b.box.right() - x) / (b.box.right() - right));
        const double t = (x - left) / span;
        return deck - rise + rise * 0.85 * 4 * t * (1 - t);
    };
    painter.setPen(line(faded(steel, 0.7), 1));
    // The hangers come first, so the cable, deck and towers cover their ends.
    for (double x = left + span / 24; x < right; x += span / 24) painter.drawLine(QPointF(x, cableAt(x)), {x, deck});
    QPolygonF cable;
    for (double x = b.box.left(); x <= b.box.right(); x += 2) cable << QPointF(x, cableAt(x));
    painter.setPen(line(steel, std::max(1.5, b.box.height() * 0.018)));
    painter.drawPolyline(cable);
    painter.fillRect(QRectF(b.box.left(), deck, b.box.width(), b.box.height() * 0.035), shade(steel, 0.2));
    for (double x : {left, right}) {
        // The towers stand 8% of the rise above the cable. Their feet reach 0.05 of the box's
        // height below the deck line and so show under the deck, which is 0.035 thick.
        const QRectF tower(x - b.box.height() * 0.025, deck - rise * 1.08, b.box.height() * 0.05,
                           rise * 1.08 + b.box.height() * 0.05);
        painter.fillRect(tower, vertical(tower, {tint(steel, 0.1), shade(steel, 0.15)}));
    }
}

/// Sky, towers and a square in front. "horizon" is where the ground begins; "time" is day, dusk or night. Beyond
/// that a place may say what stands behind the towers ("range"), how many rows of towers there are ("towers", 2 by
/// default, 0 for none), what the ground is ("ground"), how many trees line it ("trees"), and that a "bridge" spans
/// the view or "stars" light the night.
void city(const Brush& b) {
    // Pictures without a number of their own all have 0; "seed" gives them different views.
    Dice dice(b.number + int(b.real("seed", 0)));
    const QString time = b.text("time", "day");
    const QColor high(time == "night" ? 0x141C40 : time == "dusk" ? 0x6A62B8 : 0x4FAEF0);
    const QColor low(time == "night" ? 0x4A4A8A : time == "dusk" ? 0xFFC38A : 0xDDF3FF);
    const double horizon = b.real("horizon", 0.78);
    b.painter.fillRect(b.box, vertical(b.part(0, 0, 1, horizon), {high, low}));
    // Stars use up dice, so switching them on also changes the towers and trees of the same seed.
    if (time == "night" && b.real("stars", 0) > 0) {
        for (int i = 0; i < 40; ++i) {
            const QPointF at = b.at(dice.real(0, 1), horizon * dice.real(0.03, 0.55));
            b.painter.fillPath(star(around(at, b.shortSide() * dice.real(0.008, 0.02)), 4, 0.4),
                               faded(QColor(0xFFF4C8), dice.real(0.5, 1)));
        }
    }
    // One glow serves as sun and moon, only fainter at night.
    glow(b.painter, around(b.at(0.8, horizon * 0.22), b.shortSide() * 0.3), paletteColor("cream"),
         time == "night" ? 0.35 : 0.9);
    // Five clouds at quarter steps across the sky, each moved by up to a tenth of the width.
    for (int i = 0; i < 5 && time != "night"; ++i)
        cloud(b.painter, b.at(i / 4.0 + dice.real(-0.1, 0.1), horizon * dice.real(0.08, 0.45)),
              b.shortSide() * dice.real(0.06, 0.11));
    if (b.recipe.contains("range")) range(b, dice, b.text("range"), low, horizon);
    const QColor windows = time == "day" ? Qt::white : QColor(0xFFE9A0);
    const int towers = int(b.real("towers", 2));
    // Both rows stand on the horizon. The far one has the taller strip and more haze, and is
    // painted first so that the near one covers its feet. "towers": 1 leaves just the near row.
    if (towers >= 2) skyline(b.within(b.part(0, horizon * 0.42, 1, horizon * 0.58)), dice, low, 0.7, windows);
    if (towers >= 1)
        skyline(b.within(b.part(0, horizon * 0.6, 1, horizon * 0.4)), dice, low, time == "day" ? 0.2 : 0.4, windows);

    const QString kind = b.text("ground", "paving");
    ground(b, dice, kind, time, high, horizon);
    // Comes after the ground, because the deck and tower feet reach over the horizon and would be
    // painted out.
    if (b.real("bridge", 0) > 0) bridge(b, horizon);
    const int trees = kind == "water" ? 0 : int(b.real("trees", 9));
    // A single tree goes to the middle, which also avoids dividing by trees - 1 = 0. Nine trees
    // stand an eighth of the width apart, give or take 0.03.
    for (int i = 0; i < trees; ++i)
        tree(b.painter, b.at((trees > 1 ? i / (trees - 1.0) : 0.5) + dice.real(-0.03, 0.03), horizon + 0.008),
             b.shortSide() * 0.09);
}

void office(const Brush& b) {
    const double floor = b.real("horizon", 0.62);
    b.painter.fillRect(b.box, vertical(b.box, {tint(b.color("sand"), 0.5), b.color("sand")}));
    const QRectF glass = b.part(0.08, floor * 0.14, 0.84, floor * 0.68);
    b.painter.save();
    // The city's first towers begin outside its box, so it must be clipped to the glass.
    // Intersecting keeps a clip that is already set.
    b.painter.setClipRect(glass, Qt::IntersectClip);
    // The view gets a recipe of its own with just the horizon, at the glass's lower edge, so no
    // ground shows. The rest takes city's defaults, and the number varies the towers from picture
    // to picture.
    city({b.painter, glass, {{"horizon", 1.0}}, b.index, b.number});
    b.painter.restore();
    b.painter.setPen(line(paletteColor("brown"), b.shortSide() * 0.012));
    // The frame is drawn after the restore, or the clip would cut off the outer half of its line.
    for (int pane = 0; pane < 3; ++pane) b.painter.drawRect(b.within(glass).part(pane / 3.0, 0, 1 / 3.0, 1));
    const QRectF boards = b.part(0, floor, 1, 1 - floor);
    b.painter.fillRect(boards, vertical(boards, {shade(paletteColor("wood"), 0.15), tint(paletteColor("wood"), 0.25)}));
    b.painter.setPen(line(faded(paletteColor("brown"), 0.3), 1.5));
    for (int i = -9; i <= 9; ++i) b.painter.drawLine(b.at(0.5 + i * 0.06, floor), b.at(0.5 + i * 0.14, 1));
    for (double x : {0.07, 0.93})
        glyph(b.painter, around(b.at(x, floor) - QPointF(0, b.shortSide() * 0.04), b.shortSide() * 0.08), "🪴");
}

/// A quiet ground for a whole page.
void backdrop(const Brush& b) {
    const QColor color = b.color("cream");
    b.painter.fillRect(b.box, vertical(b.box, {tint(color, 0.2), color, mix(color, paletteColor("wood"), 0.15)}));
    constexpr double pitch = 48;
    // Measured in pixels, not shares, so the pattern is equally fine on pages of any size. Rows
    // are 24 px apart and odd ones start 24 px further right, which staggers the stars.
    for (int row = 0; row * pitch / 2 < b.box.height() + pitch; ++row) {
        for (double x = row % 2 * pitch / 2; x < b.box.width() + pitch; x += pitch) {
            b.painter.fillPath(star(around(b.box.topLeft() + QPointF(x, row * pitch / 2), 6), 4, 0.45),
                               faded(paletteColor("wood"), 0.07));
        }
    }
}

// Every inner list becomes a separate line, so two roads are not joined. A number left over
// without its pair is dropped, and a missing field gives an empty path that strokes nothing.
QPainterPath pathsOf(const QJsonValue& lists) {
    QPainterPath path;
    for (const QJsonValue& list : lists.toArray()) {
        QPolygonF points;
        for (int i = 0; i + 1 < list.toArray().size(); i += 2)
            points << QPointF(list[i].toDouble(), list[i + 1].toDouble());
        path.addPolygon(points);
    }
    return path;
}

/// The road of a campaign map, through the middle of its points: "stages" names the phone's or the tablet's plan, and
/// "count" the stages of the map, whose road ends at the way on to the next map; without it the road takes every point.
QJsonArray stageRoad(const QString& plan, int count) {
    const auto along = [count](std::span<const Point> points, Point stand) {
        // The road takes two points more than the count, as far as there are any: a count of 10
        // takes 12 of 30 points.
        const std::size_t places = count > 0 ? std::min(points.size(), std::size_t(count) + 2) : points.size();
        QJsonArray road;
        for (const Point point : points.first(places)) road << point.x + stand.x << point.y + stand.y - 6;
        return road;
    };
    // One road wrapped in a list, the form that pathsOf reads.
    QJsonArray roads;
    roads.append(plan == "tablet" ? along(StagePlan::tablet::points, StagePlan::tablet::stand)
                                  : along(StagePlan::phone::points, StagePlan::phone::stand));
    return roads;
}

/// Land from above: "rivers", "paths" and "roads" are lists of x, y, x, y...; trees keep off them, off the "lots" and
/// off the "clearings" (x, y, width, height: where a caption or a city stands on the map). With "stages" (and
/// "count") the roads are those of a campaign map.
void landMap(const Brush& b) {
    Dice dice(b.number + int(b.real("seed", 0)));
    const QColor grass = tint(b.color("green"), 0.15);
    b.painter.fillRect(b.box, grass);
    // One patch for every 16000 square pixels: 800 by 600 has 30 patches and, by default, 45 tries
    // at a tree.
    const int patches = int(b.box.width() * b.box.height() / 16000);
    for (int i = 0; i < patches; ++i) {
        const QRectF patch(b.at(dice.real(-0.1, 1), dice.real(-0.1, 1)), QSizeF(2, 1) * dice.real(40, 130));
        glow(b.painter, patch, i % 2 ? tint(grass, 0.1) : shade(grass, 0.3), 0.22);
    }
    const double width = b.real("roadWidth", 56);
    // A mask as large as the box: wherever its alpha is not 0, no tree may stand. Whatever is laid
    // on the map must be marked here too, before the trees are placed.
    QImage taken(b.box.size().toSize(), QImage::Format_Alpha8);
    taken.fill(0);
    QPainter marker(&taken);
    marker.translate(-b.box.topLeft());
    // Strokes the wide edge first and the narrower surface over it, then marks 30 px more on
    // either side. A road of 56 has an edge of 75.6 and keeps 135.6 free of trees.
    const auto lay = [&](const QPainterPath& path, double size, const QColor& edge, const QColor& surface) {
        b.painter.strokePath(path, line(edge, size * 1.35));
        b.painter.strokePath(path, line(surface, size));
        marker.strokePath(path, line(Qt::black, size * 1.35 + 60));
    };
    lay(pathsOf(b.recipe["rivers"]), width * 1.4, paletteColor("sand"), tint(paletteColor("blue"), 0.2));
    lay(pathsOf(b.recipe["paths"]), width * 0.4, shade(paletteColor("sand"), 0.15), tint(paletteColor("sand"), 0.3));
    const QJsonValue roads = b.recipe.contains("stages")
                                 ? QJsonValue(stageRoad(b.recipe["stages"].toString(), b.recipe["count"].toInt()))
                                 : b.recipe["roads"];
    // Laid last of the three, so that roads cross over rivers and paths.
    lay(pathsOf(roads), width, QColor(0xE4DED2), QColor(0x777C86));
    b.painter.strokePath(pathsOf(roads), QPen(faded(Qt::white, 0.8), 2.5, Qt::DashLine));
    for (const QJsonValue& lot : b.recipe["lots"].toArray()) {
        const Brush area = b.within({lot[0].toDouble(), lot[1].toDouble(), lot[2].toDouble(), lot[3].toDouble()});
        const QPainterPath plot = polygon({{area.at(0.5, 0), area.at(1, 0.5), area.at(0.5, 1), area.at(0, 0.5)}});
        b.painter.fillPath(plot, tint(paletteColor("sand"), 0.35));
        b.painter.strokePath(plot, line(shade(paletteColor("sand"), 0.2), 4));
        // Marks the whole rectangle around the diamond and further below than above, since a tree
        // rises from its foot and one standing below would cover the lot.
        marker.fillRect(area.box.adjusted(-20, -20, 20, 50), Qt::black);
    }
    // A tree spreads about 25 px to each side of its foot and rises 60 px above it.
    for (const QJsonValue& clearing : b.recipe["clearings"].toArray()) {
        const QRectF area(clearing[0].toDouble(), clearing[1].toDouble(), clearing[2].toDouble(),
                          clearing[3].toDouble());
        marker.fillRect(area.translated(b.box.topLeft()).adjusted(-25, -10, 25, 60), Qt::black);
    }
    // Painting on the mask must be finished before its pixels are read.
    marker.end();
    const int trees = int(patches * b.real("trees", 1.5));
    for (int i = 0; i < trees; ++i) {
        // Feet go from the top of the map to the bottom, so nearer trees overlap the ones behind.
        // A spot that is taken is skipped, not tried again, so crowded maps get fewer trees.
        const QPointF foot = b.at(dice.real(), double(i) / trees);
        if (qAlpha(taken.pixel((foot - b.box.topLeft()).toPoint() * 0.999)) == 0)
            tree(b.painter, foot, dice.real(34, 54));
    }
}

/// One storeyed block seen from a corner; `foot` is the middle of its base.
void block(QPainter& painter, QPointF foot, double radius, double height, const QColor& wall) {
    // The base is a diamond 2 radii wide and 1 radius high. Only the two faces that meet at the
    // front corner are painted, the left one lit and the right one in shade.
    const QPointF up(0, -height), front = foot + QPointF(0, radius / 2), back = foot - QPointF(0, radius / 2);
    for (double side : {-1, 1}) {
        const QPointF along(side * radius, -radius / 2);
        const QPainterPath face = polygon({{front, front + along, front + along + up, front + up}});
        painter.fillPath(face, side < 0 ? tint(wall, 0.2) : shade(wall, 0.18));
        // One storey for each 0.36 of the radius: height 100 with radius 50 gives 5. At least one
        // is kept, because the windows divide by it.
        const int storeys = std::max(1, int(height / (radius * 0.36)));
        for (int storey = 0; storey < storeys; ++storey) {
            for (int bay = 0; bay < 3; ++bay) {
                // Measured along the slanted edges, so the windows lean with the face. The bays
                // start at 0.1, 0.39 and 0.68 of it.
                const QPointF corner = front + along * (0.1 + bay * 0.29) + up * ((storey + 0.25) / storeys),
                              wide = along * 0.21, tall = up * (0.52 / storeys);
                painter.fillPath(polygon({{corner, corner + wide, corner + wide + tall, corner + tall}}),
                                 QColor(side < 0 ? 0xE4F7FF : 0x9CCBEA));
            }
        }
        painter.strokePath(face, line(shade(wall, 0.6), 1.2));
    }
    const QPainterPath roof =
        polygon({{front + up, foot + QPointF(radius, 0) + up, back + up, foot - QPointF(radius, 0) + up}});
    painter.fillPath(roof, tint(wall, 0.6));
    painter.strokePath(roof, line(shade(wall, 0.6), 1.2));
}

/// Grows with its "level" (by default its number) out of "levels".
void building(const Brush& b) {
    // Held between 0.1 and 1, so a level of 0 still gives a small house and one past the last
    // grows no further.
    const double growth = std::clamp(b.real("level", b.number) / b.real("levels", 10), 0.1, 1.0);
    const double radius = std::min(b.box.width() * 0.4, b.box.height() * 0.42);
    // Leaves room for the slab below, whose front corner reaches 0.59 of the radius under the
    // foot.
    const QPointF foot = b.at(0.5, 1) - QPointF(0, radius * 0.62);
    // In a box of 100 by 200 the radius is 40, and the height runs from about 63 at growth 0.1 to
    // 152 at full growth.
    const double height = std::max(radius * 0.4, (b.box.height() - radius * 1.2) * (0.35 + 0.65 * growth));
    // With no height only the roof shows, which makes a flat slab under the house.
    block(b.painter, foot, radius * 1.18, 0, paletteColor("grey"));
    const int tiers = growth > 0.66 ? 3 : growth > 0.33 ? 2 : 1;
    for (int tier = 0; tier < tiers; ++tier) {
        // Each tier stands on the roof of the one below, 20% of the full radius narrower. Painting
        // upwards lets it cover the middle of that roof.
        block(b.painter, foot - QPointF(0, height * tier / tiers), radius * (1 - 0.2 * tier), height / tiers,
              tint(b.color("blue"), 0.1 * tier));
    }
    if (b.recipe.contains("sign"))
        glyph(b.painter, around(foot - QPointF(0, height + radius * 0.18), radius * 0.3), b.text("sign"));
}

/// Seen from the side, facing right. It is drawn 100 units long, and stands on the bottom of the box.
void car(const Brush& b) {
    // In the car's own units: x runs from -50 at the back to 50 at the front, and heights are
    // negative because y points down.
    struct Body {
        double roof, waist, cabinBack, roofBack, roofFront, cabinFront;
    };
    static const std::map<QString, Body> bodies = {{"saloon", {-48, -28, -36, -25, 10, 26}},
                                                   {"sport", {-39, -24, -40, -18, 4, 24}},
                                                   {"van", {-60, -32, -47, -45, 18, 33}}};
    // The name must be one of those above, as at() throws for any other.
    const Body& body = bodies.at(b.text("body", "saloon"));
    const QColor paint = b.color("red");
    QPainter& painter = b.painter;
    painter.save();
    painter.translate(b.at(0.5, 1));
    // Both axes scale by the width, so the car keeps its shape and the box's height has no say. A
    // box 204 wide gives 2 px a unit, with one unit spare at each end.
    painter.scale(b.box.width() / 102, b.box.width() / 102);
    // Lifts the car by 5 of its units so that the shadow, which reaches 4.5 below the ground line,
    // stays in the box.
    painter.translate(0, -5);
    painter.fillPath(oval({-50, -4.5, 100, 9}), faded(Qt::black, 0.22));

    // The cabin starts 4 units below the waist, so the hull painted over it hides the joint.
    QPainterPath cabin({body.cabinBack, body.waist + 4});
    cabin.quadTo((body.cabinBack + body.roofBack) / 2, body.roof, body.roofBack + 5, body.roof);
    cabin.lineTo(body.roofFront - 4, body.roof);
    cabin.quadTo(body.roofFront + 5, body.roof, body.cabinFront + 2, body.waist + 4);
    cabin.closeSubpath();
    painter.fillPath(cabin, vertical(cabin.boundingRect(), {QColor(0xE4F6FF), QColor(0x5FA8D8)}));
    // A rectangle of no width is the pillar between the windows. It joins the path after the fill
    // and is stroked with the frame.
    cabin.addPath(polygon(QRectF(-7, body.roof, 0, body.waist - body.roof)));
    painter.strokePath(cabin, line(shade(paint, 0.6), 4));
    painter.strokePath(cabin, line(paint, 2.6));

    QPainterPath hull({-45, -7});
    hull.cubicTo(-50, -8, -51, body.waist, -42, body.waist);
    hull.lineTo(body.cabinFront, body.waist);
    hull.cubicTo(47, body.waist + 2, 52, -16, 47, -7);
    hull.closeSubpath();
    painter.fillPath(hull, vertical(hull.boundingRect(), {tint(paint, 0.45), paint, shade(paint, 0.25)}));
    // Both lamps are cut to the hull, so they follow its rounded ends.
    painter.fillPath(oval({40, body.waist + 5, 9, 6}).intersected(hull), QColor(0xFFF6C0));
    painter.fillPath(rounded({-50, body.waist + 4, 6, 5}, 2).intersected(hull), QColor(0xD8342A));
    painter.strokePath(hull, line(shade(paint, 0.6), 0.8));
    painter.fillRect(QRectF(QPointF(-7.2, body.waist), QPointF(-6.8, -8)), shade(paint, 0.35));
    painter.fillPath(rounded({-4, body.waist + 4, 6, 1.6}, 0.8), shade(paint, 0.5));
    for (double x : {-28, 28}) {
        // The arch is cut to the hull too, while the wheel over it is whole and hangs below.
        painter.fillPath(oval(around({x, -9}, 11)).intersected(hull), shade(paint, 0.7));
        painter.fillPath(oval(around({x, -9}, 9.5)), QColor(0x2E2C33));
        painter.fillPath(oval(around({x, -9}, 5.6)), QColor(0xDADFE6));
        painter.fillPath(star(around({x, -9}, 4.8), 5, 0.4), QColor(0x7E8894));
    }
    painter.restore();
}

/// A floor of cells seen at a slant: a parallelogram through the four "corners", in shares of the box and in turn
/// round it, cut into "cells" by "cells", tinted with "color" and ruled in "lines".
void floorGrid(const Brush& b) {
    QPolygonF corners;
    for (const QJsonValue& corner : b.recipe["corners"].toArray())
        corners << b.at(corner[0].toDouble(), corner[1].toDouble());
    // Anything but four corners means the whole box.
    if (corners.size() != 4) corners = {b.box.topLeft(), b.box.topRight(), b.box.bottomRight(), b.box.bottomLeft()};
    const int cells = int(b.real("cells", 3));
    const QColor ink = paletteColor(b.text("lines", "cream"));
    const double width = b.real("width", 3);
    b.painter.fillPath(polygon(corners), faded(b.color("navy"), b.real("alpha", 0.45)));
    const auto along = [](QPointF from, QPointF to, double share) { return from + (to - from) * share; };
    b.painter.setPen(line(faded(ink, 0.4), width * 0.6));
    for (int i = 1; i < cells; ++i) {
        const double share = double(i) / cells;
        // Joins equal shares of opposite sides, which is why the corners must go round in turn;
        // out of turn, the lines would cross. Three cells need two lines each way.
        b.painter.drawLine(along(corners[0], corners[1], share), along(corners[3], corners[2], share));
        b.painter.drawLine(along(corners[0], corners[3], share), along(corners[1], corners[2], share));
    }
    b.painter.strokePath(polygon(corners), line(faded(ink, 0.5), width));
}

}  // namespace

// `foot` is where the trunk meets the ground. The crown's lower edge is at 0.3 of the size and the
// trunk ends at 0.4, so they overlap; the top is at 1.06. landMap's margins rest on these shares:
// its largest tree, 54, rises 57 px.
void tree(QPainter& painter, QPointF foot, double size) {
    const QColor leaves(0x3F9A3C);
    painter.fillPath(oval({foot.x() - size * 0.4, foot.y() - size * 0.1, size * 0.9, size * 0.25}),
                     faded(Qt::black, 0.15));
    painter.fillRect(QRectF(foot.x() - size * 0.06, foot.y() - size * 0.4, size * 0.12, size * 0.4),
                     paletteColor("brown"));
    const QRectF crown = around(foot - QPointF(0, size * 0.68), size * 0.38);
    painter.fillPath(oval(crown), vertical(crown, {tint(leaves, 0.25), shade(leaves, 0.25)}));
    painter.fillPath(oval(around(crown.center() - QPointF(size, size) * 0.12, size * 0.14)), faded(Qt::white, 0.18));
}

// The keys are what a recipe writes as "style". They share one table with the control, town and
// people styles, so a new name must differ from all of those.
Styles sceneryStyles() {
    return {{"city", city},         {"office", office}, {"backdrop", backdrop}, {"map", landMap},
            {"building", building}, {"car", car},       {"floor", floorGrid}};
}
