// The city of the home screen: its ground and street trees, the buildings on its lots, and its traffic.

#include <algorithm>

#include "artgen/Brush.h"
#include "view/home/CityPlan.h"

namespace {

// `QColor` ignores the top byte of such a number, so these are opaque; transparency has to come
// from `faded`.
const QColor lawn(0x8CC860), paving(0xE9E1D0), asphalt(0x747A86), glass(0xBFE6FA);

/// Draws in a corner view, in which `u` runs down to the right, `v` down to the left and `z` up.
struct Iso {
    // The face methods read five of the six fields: `left` ignores `v0`, `right` ignores `u0` and
    // `top` ignores `z0`, so their callers may put 0 there.
    struct Box {
        double u0, v0, u1, v1, z0, z1;
    };

    // With a unit of 1, `at(10, 4, 3)` lies 10 - 4 = 6 to the right of the origin and 14 / 2 - 3 =
    // 4 below it.
    QPointF at(double u, double v, double z = 0) const { return origin + QPointF(u - v, (u + v) / 2 - z) * unit; }
    // Needs at least one corner. The outline repeats the first one to close itself, and its width
    // stays 0.8 whatever the `unit`.
    void face(const QPolygonF& corners, const QColor& color) const {
        QPolygonF closed = corners;
        closed << corners.first();
        painter.fillPath(polygon(corners), color);
        painter.strokePath(polygon(closed), line(faded(shade(color, 0.6), 0.55), 0.8));
    }
    // The three faces of a box that can be seen.
    void top(const Box& b, const QColor& color) const {
        face({at(b.u0, b.v0, b.z1), at(b.u1, b.v0, b.z1), at(b.u1, b.v1, b.z1), at(b.u0, b.v1, b.z1)}, color);
    }
    void left(const Box& b, const QColor& color) const {
        face({at(b.u0, b.v1, b.z0), at(b.u1, b.v1, b.z0), at(b.u1, b.v1, b.z1), at(b.u0, b.v1, b.z1)}, color);
    }
    void right(const Box& b, const QColor& color) const {
        face({at(b.u1, b.v0, b.z0), at(b.u1, b.v1, b.z0), at(b.u1, b.v1, b.z1), at(b.u1, b.v0, b.z1)}, color);
    }
    // Nothing here sorts by depth: what is drawn later covers what was drawn before. Callers must
    // go from back to front, which is from small `u` and `v` to large, and from the bottom up.
    void solid(const Box& b, const QColor& color) const {
        left(b, tint(color, 0.12));
        right(b, shade(color, 0.2));
        top(b, tint(color, 0.5));
    }
    void windows(const Box& b, double bayWidth, double storeyHeight) const {
        // The count is rounded down, but not below one, and the storeys are then stretched to fill
        // the wall: from 18 to 76 with storeys of 14 there are int(58 / 14) = 4, each 14.5 high.
        const int storeys = std::max(1, int((b.z1 - b.z0) / storeyHeight));
        const double height = (b.z1 - b.z0) / storeys;
        // Divides a wall in the same way and hands `draw` the middle 64% of each bay, so that a
        // strip of wall stays on both sides of a window.
        const auto bays = [bayWidth](double from, double to, auto draw) {
            const int count = std::max(1, int((to - from) / bayWidth));
            const double width = (to - from) / count;
            for (int i = 0; i < count; ++i) draw(from + (i + 0.18) * width, from + (i + 0.82) * width);
        };
        for (int storey = 0; storey < storeys; ++storey) {
            const double low = b.z0 + (storey + 0.25) * height, high = low + height * 0.52;
            bays(b.u0, b.u1, [&](double from, double to) { left({from, 0, to, b.v1, low, high}, tint(glass, 0.4)); });
            bays(b.v0, b.v1, [&](double from, double to) {
                right({0, from, b.u1, to, low, high}, shade(glass, 0.12));
            });
        }
    }
    /// A storeyed block with a flat roof.
    void block(const Box& b, const QColor& wall) const {
        solid(b, wall);
        windows(b, 11, 14);
        // Inset by 3 on each side, so the lighter top that `solid` has drawn remains as a rim
        // around the roof.
        top({b.u0 + 3, b.v0 + 3, b.u1 - 3, b.v1 - 3, 0, b.z1}, mix(wall, QColor(0xC9CCD2), 0.7));
    }
    /// A pitched roof whose ridge runs along `u`.
    void roof(const Box& b, const QColor& tiles, const QColor& gable) const {
        const double ridge = (b.v0 + b.v1) / 2;
        const QPointF far = at(b.u0, ridge, b.z1), near = at(b.u1, ridge, b.z1);
        // The far slope comes first, since the near one may cover part of it. The gable at `u0`
        // faces away and is not drawn.
        face({at(b.u0, b.v0, b.z0), at(b.u1, b.v0, b.z0), near, far}, shade(tiles, 0.2));
        face({at(b.u0, b.v1, b.z0), at(b.u1, b.v1, b.z0), near, far}, tiles);
        face({at(b.u1, b.v0, b.z0), at(b.u1, b.v1, b.z0), near}, shade(gable, 0.2));
    }
    // Lies on the ground and reads no heights. It has to be drawn before the building, or it would
    // darken the walls.
    void shadow(const Box& b) const {
        painter.fillPath(polygon({at(b.u0, b.v0), at(b.u1 + 6, b.v0), at(b.u1 + 6, b.v1 + 2), at(b.u0, b.v1 + 2)}),
                         faded(Qt::black, 0.15));
    }

    // Held by reference, so the painter must outlive the view. The order of these fields matters,
    // as views are made by listing their values.
    QPainter& painter;
    QPointF origin;
    double unit = 1;
};

// Buildings

constexpr double lotRadius = 43;
// Added to an anchor of the plan, this gives the middle of the lot there, around which `Land`
// keeps the ground free.
constexpr Point lotCenter = {CityPlan::pictureCorner.x - 90, CityPlan::pictureCorner.y - lotRadius - 2};

// The buildings call this last, so that no wall or roof covers the sign.
void signboard(const Brush& b, QPointF center) {
    glossy(b.painter, oval(around(center, 15)), paletteColor("cream"), 1.5);
    glyph(b.painter, around(center, 11), b.text("sign"));
}

void vacantLot(const Iso& iso, const Brush&) {
    iso.top({-36, -36, 36, 36, 0, 0}, tint(lawn, 0.22));
    // Posts stand along the two back edges only, which leaves the view of the lot open. They start
    // at -36, -28 and so on up to 28, so the last one ends at 30, where the rails below end too.
    for (double along = -36; along < 36; along += 8) {
        iso.solid({along, -37, along + 2, -35, 0, 8}, Qt::white);
        iso.solid({-37, along, -35, along + 2, 0, 8}, Qt::white);
    }
    iso.left({-36, 0, 30, -35, 4, 6}, Qt::white);
    iso.right({0, -36, -35, 30, 4, 6}, Qt::white);
    iso.solid({2, 4, 5, 6, 0, 14}, paletteColor("brown"));
    iso.solid({-10, 5, 17, 7, 12, 30}, paletteColor("wood"));
    // The middle of the board's front: (-10 + 17) / 2 = 3.5 along `u`, its face at `v` = 7, and
    // (12 + 30) / 2 = 21 up.
    glyph(iso.painter, around(iso.at(3.5, 7, 21), 8), "🔒");
}

void shop(const Iso& iso, const Brush& b) {
    const QColor color = b.color("orange");
    const Iso::Box house{-32, -32, 28, 22, 0, 42};
    iso.shadow(house);
    iso.block(house, tint(color, 0.35));
    // Lies in the plane of the wall at `v` = 22 and covers the lowest windows that `block` has
    // drawn there. Its top at 17 meets the lower edge of the awning.
    iso.left({-28, 0, 24, 22, 1, 17}, glass);
    // Eight stripes of 7.5 make 60, the width of the house from -32 to 28. A change to the house
    // needs new numbers here. The awning slopes from 25 at the wall to 17 at its outer edge.
    for (int stripe = 0; stripe < 8; ++stripe) {
        const double from = -32 + stripe * 7.5, to = from + 7.5;
        iso.face({iso.at(from, 22, 25), iso.at(to, 22, 25), iso.at(to, 32, 17), iso.at(from, 32, 17)},
                 stripe % 2 ? QColor(Qt::white) : color);
    }
    tree(iso.painter, iso.at(37, -22), 30);
    signboard(b, iso.at(0, -3, 54));
}

void tower(const Iso& iso, const Brush& b) {
    const QColor color = b.color("teal");
    iso.shadow({-30, -30, 30, 30, 0, 0});
    iso.block({-30, -30, 30, 30, 0, 18}, paletteColor("cream"));
    // Starts at 18, where the block below ends, and is drawn after it so as to stand on its roof.
    iso.block({-25, -25, 20, 20, 18, 76}, color);
    tree(iso.painter, iso.at(-28, 38), 26);
    signboard(b, iso.at(-2, -2, 86));
}

void works(const Iso& iso, const Brush& b) {
    const QColor wall = paletteColor("cream");
    iso.shadow({-32, -32, 28, 32, 0, 0});
    // The chimney stands behind both halls, so it is drawn before them.
    iso.solid({-34, -36, -25, -27, 0, 46}, paletteColor("red"));
    // Two halls side by side, from -28 to 2 and from 2 to 32, the rear one first. The front hall
    // hides the rear one's left wall, so the windows after this loop are put on the front wall
    // alone, at `v` = 32.
    for (const double v : {-28, 2}) {
        iso.solid({-30, v, 28, v + 30, 0, 26}, wall);
        iso.right({0, v + 7, 28, v + 23, 0, 18}, paletteColor("slate"));
        iso.roof({-31, v - 1, 29, v + 31, 26, 40}, b.color("blue"), wall);
    }
    for (const double u : {-25, -8, 9}) iso.left({u, 0, u + 12, 32, 10, 20}, glass);
    iso.solid({32, -30, 40, -21, 0, 8}, paletteColor("wood"));
    signboard(b, iso.at(0, 2, 54));
}

/// Fills its picture's height with one tier for each "level".
void headquarters(const Iso& iso, const Brush& b) {
    constexpr double podium = 20;
    const int tiers = int(b.real("level", 1));
    // A picture 200 high has its roof at 200 - 43 - 46 = 111. Three tiers then share 111 - 20 =
    // 91, about 30.3 each, of which the gold slab takes the upper 3. More levels make the tiers
    // lower, not the building higher.
    const double roof = b.box.height() - lotRadius - 46, step = (roof - podium) / tiers;
    iso.shadow({-35, -35, 35, 35, 0, 0});
    iso.block({-35, -35, 35, 35, 0, podium}, paletteColor("cream"));
    for (int tier = 0; tier < tiers; ++tier) {
        const double r = 29 - 4.5 * tier, floor = podium + tier * step;
        iso.block({-r, -r, r, r, floor, floor + step - 3}, b.color("blue"));
        iso.solid({-r - 1, -r - 1, r + 1, r + 1, floor + step - 3, floor + step}, paletteColor("gold"));
    }
    glyph(iso.painter, around(iso.at(0, 0, roof + 17), 20), tiers < 3 ? "⭐" : "👑");
}

/// A building of some "kind" on its paved lot.
void premises(const Brush& b) {
    static const std::map<QString, void (*)(const Iso&, const Brush&)> kinds = {
        {"vacant", vacantLot}, {"shop", shop}, {"tower", tower}, {"works", works}, {"headquarters", headquarters}};
    // The front corner of the slab lies 43 below the origin, and its underside 3 lower still. Of
    // the 47 kept here, that leaves 1 as a margin.
    const Iso iso{b.painter, b.at(0.5, 1) - QPointF(0, lotRadius + 4)};
    iso.solid({-lotRadius, -lotRadius, lotRadius, lotRadius, -3, 0}, shade(paving, 0.08));
    // An unknown kind makes `at` throw `std::out_of_range`.
    kinds.at(b.text("kind"))(iso, b);
}

/// Heads down to the left, or with the "view" from the back, up to the left.
void streetCar(const Brush& b) {
    const bool back = b.text("view") == "back";
    const QString body = b.text("body", "saloon");
    const QColor paint = b.color("red");
    const double half = body == "saloon" ? 5 : 4.2;
    // The widest part is the saloon's shadow, 12 to each end and 5 to each side. In this view it
    // spans 2 * (12 + 5) = 34 units, so the car just fills the width of the picture.
    const Iso iso{b.painter, b.at(0.5, 1) - QPointF(0, b.box.width() * 0.27), b.box.width() / 34};
    // A part reaches so far forward and backward from the middle, whichever way the car heads.
    const auto part = [&](double rear, double front, double z0, double z1) {
        // Forward is `v` growing in the front view and `u` falling in the back view. The lorry's
        // cabin, from 5.5 to 11, thus takes `v` from 5.5 to 11, or `u` from -11 to -5.5.
        return back ? Iso::Box{-front, -half, -rear, half, z0, z1} : Iso::Box{-half, rear, half, front, z0, z1};
    };
    const auto cabin = [&](double rear, double front, double roof) {
        iso.solid(part(rear, front, 5, roof), shade(glass, 0.15));
        iso.solid(part(rear, front, roof - 0.8, roof), paint);
    };
    iso.top(part(-12, 12, 0, 0), faded(Qt::black, 0.25));
    iso.solid(part(-11.5, 11.5, 1.5, 5), paint);
    if (body == "bus") {
        iso.solid(part(-11.5, 11.5, 1.5, 10), paint);
        iso.windows(part(-11.5, 11.5, 4, 10), 4.4, 6);
    } else if (body == "lorry") {
        // Seen from the back the cabin is the farther part and must be drawn before the load; seen
        // from the front it is the nearer one and comes after it.
        if (back) cabin(5.5, 11, 8.5);
        iso.solid(part(-11.5, 4.5, 4, 10.5), tint(paint, 0.7));
        if (!back) cabin(5.5, 11, 8.5);
    } else {
        cabin(-8, 4, 9.5);
    }
    // Just the wheels on the visible long side are drawn. The axles lie evenly about the middle,
    // so they need no mirroring for the back view.
    for (const double axle : {-7, 7}) {
        const QPointF hub = back ? iso.at(axle, half, 1.6) : iso.at(half, axle, 1.6);
        b.painter.fillPath(oval(around(hub, 2 * iso.unit)), QColor(0x2E2C33));
        b.painter.fillPath(oval(around(hub, 0.8 * iso.unit)), QColor(0xDADFE6));
    }
}

// The ground

constexpr double roadWidth = 38, kerbWidth = 60, walkWidth = 15, riverWidth = 96;

QPointF toQt(Point point) { return {point.x, point.y}; }

/// The streets of the cars, led on to the edge of the picture, and the side streets between them.
std::vector<QLineF> streets() {
    // Fractions of the car path with the same index, so the order must follow
    // `CityPlan::carPaths`. Values below 0 or above 1 lie beyond its ends: from -0.7 to 1.7 the
    // street is 2.4 times as long as the path.
    constexpr std::array<std::pair<double, double>, 4> reach{{{-0.7, 1.7}, {-0.3, 1.4}, {-0.224, 1.75}, {0, 1.55}}};
    std::vector<QLineF> lines;
    for (std::size_t i = 0; i < reach.size(); ++i) {
        const QLineF route(toQt(CityPlan::carPaths[i][0]), toQt(CityPlan::carPaths[i][1]));
        lines.emplace_back(route.pointAt(reach[i].first), route.pointAt(reach[i].second));
    }
    lines.insert(lines.end(), {{379, 345, 1120, -26}, {588, 449, -60, 773}, {2160, 640, 320, 1600}});
    return lines;
}

QPainterPath streetNet() {
    QPainterPath net;
    for (const QLineF& street : streets()) net.addPolygon({street.p1(), street.p2()});
    return net;
}

QPainterPath walks() {
    QPainterPath net;
    for (const CityPlan::Path& path : CityPlan::walkerPaths) {
        // `front` needs a path with at least one point.
        net.moveTo(toQt(path.front()));
        for (const Point point : path) net.lineTo(toQt(point));
    }
    return net;
}

QPainterPath river() {
    QPainterPath course({-80, 930});
    course.cubicTo(300, 800, 520, 900, 760, 1010);
    // The first control point carries on in nearly the direction in which the curve before
    // arrives, (340, 160) after (240, 110), so the bend shows no kink. Move them together.
    course.cubicTo(1100, 1170, 1500, 1380, 2200, 1440);
    return course;
}

/// Knows where nothing more may stand.
class Land {
public:
    Land() {
        // A new `QImage` holds arbitrary pixels until it is filled.
        taken_.fill(0);
        QPainter marker(&taken_);
        marker.strokePath(streetNet(), line(Qt::black, kerbWidth));
        marker.strokePath(walks(), line(Qt::black, walkWidth));
        marker.strokePath(river(), line(Qt::black, riverWidth + 30));
        // An image takes one painter at a time, and `take` opens its own.
        marker.end();
        for (const Point anchor : CityPlan::phoneAnchors) take(toQt(anchor + lotCenter), lotRadius + 8);
        take(toQt(CityPlan::companyAnchor + lotCenter), lotRadius + 26);
    }

    bool isFree(QPointF center, double radius) const {
        // Tests the eight points of the rim and the middle, not the whole area. Points outside the
        // image count as free, so things may stand across the edge of the picture.
        return std::ranges::all_of(diamond(center, radius) << center, [this](QPointF corner) {
            return !taken_.valid(corner.toPoint()) || qAlpha(taken_.pixel(corner.toPoint())) == 0;
        });
    }
    void take(QPointF center, double radius) {
        QPainter(&taken_).fillPath(polygon(diamond(center, radius)), Qt::black);
    }

private:
    // Twice as wide as high, like a square on the ground in this view: a radius of 30 reaches 60
    // sideways and 30 up and down. The points between the four tips lie halfway along the edges.
    static QPolygonF diamond(QPointF center, double r) {
        const QPolygonF rim(
            {{0, -r}, {r, -r / 2}, {2 * r, 0}, {r, r / 2}, {0, r}, {-r, r / 2}, {-2 * r, 0}, {-r, -r / 2}});
        return rim.translated(center);
    }

    QImage taken_{int(CityPlan::width), 1600, QImage::Format_Alpha8};
};

void pavedStreets(QPainter& painter) {
    // All rims go down before the lighter paving, and all paving before the asphalt. Drawn street
    // by street, the rim of one would cut across another where they meet. The extra 3 shows as 1.5
    // on each side.
    painter.strokePath(walks(), line(shade(paving, 0.12), walkWidth + 3));
    painter.strokePath(streetNet(), line(shade(paving, 0.2), kerbWidth + 3));
    painter.strokePath(walks(), line(paving, walkWidth));
    painter.strokePath(streetNet(), line(paving, kerbWidth));
    painter.strokePath(streetNet(), line(shade(asphalt, 0.2), roadWidth + 3));
    painter.strokePath(streetNet(), line(asphalt, roadWidth));
    painter.strokePath(streetNet(), QPen(faded(Qt::white, 0.7), 2, Qt::DashLine));

    const QPainterPath surface = QPainterPathStroker(line(Qt::black, roadWidth)).createStroke(streetNet());
    for (const QLineF& one : streets()) {
        for (const QLineF& other : streets()) {
            QPointF junction;
            if (one.dy() <= 0 || other.dx() * other.dy() >= 0) continue;
            // Leaves `one` running down to the right and `other` on the opposite diagonal, so a
            // pair of streets is handled once, and only if they really cross within their lengths.
            if (one.dx() * one.dy() < 0 || one.intersects(other, &junction) != QLineF::BoundedIntersection) continue;
            const Iso iso{painter, junction};
            // Covers the centre dashes of the street along `u` near the junction.
            painter.fillPath(polygon({iso.at(-36, -8), iso.at(36, -8), iso.at(36, 8), iso.at(-36, 8)}), asphalt);
            for (const double u : {-38, 26}) {
                // Looks at the middle of the crossing, 32 to either side of the junction, and
                // leaves it out where the street does not go on.
                if (!surface.contains(iso.at(u + 6, 0))) continue;
                for (double v = -19; v < 19; v += 8) iso.top({u, v, u + 12, v + 4, 0, 0}, QColor(0xF4F4F0));
            }
        }
    }
}

void cottage(const Iso& iso, Dice& dice) {
    constexpr std::array tiles{0xD9705A, 0xC98B5B, 0x7C93AE, 0xB8646B};
    const QColor wall = tint(paletteColor("sand"), dice.real(0.4, 0.9));
    // About three in ten are 30 high, which gives int(30 / 14) = 2 storeys; the others have one.
    const Iso::Box house{-17, -13, 17, 13, 0, dice.real() < 0.3 ? 30.0 : 17.0};
    iso.top({-24, -22, 24, 22, 0, 0}, tint(lawn, 0.2));
    iso.shadow(house);
    iso.solid(house, wall);
    iso.windows(house, 11, 14);
    iso.roof({-19, -15, 18, 15, house.z1, house.z1 + 13}, QColor(dice.pick(tiles)), wall);
}

/// Lawns, the river and the streets, with cottages and trees wherever there is room.
void town(const Brush& b) {
    // Every random choice of the town comes from this one sequence, so an added, dropped or moved
    // call changes what is drawn after it.
    Dice dice(7);
    b.painter.fillRect(b.box, lawn);
    for (int i = 0; i < 260; ++i) {
        const QRectF patch({dice.real(-100, 2100), dice.real(-100, 1560)}, QSizeF(2, 1) * dice.real(40, 130));
        glow(b.painter, patch, i % 2 ? tint(lawn, 0.3) : shade(lawn, 0.2), 0.25);
    }
    // Three strokes, each 22 narrower than the last, leave bands of 11 on both sides. The streets
    // are painted later and so lie across the water.
    b.painter.strokePath(river(), line(paletteColor("sand"), riverWidth + 22));
    b.painter.strokePath(river(), line(QColor(0x8FD8F2), riverWidth));
    b.painter.strokePath(river(), line(QColor(0x62BDEB), riverWidth - 22));
    for (const double along : {0.07, 0.22, 0.62}) glyph(b.painter, around(river().pointAtPercent(along), 22), "⛵");
    pavedStreets(b.painter);

    Land land;
    // Rows go downwards, so nearer things cover those behind. Odd rows are shifted by half a step
    // of 56, and the extra 40 lets roofs and treetops rise into the picture from below its edge.
    for (int row = 0; row * 14 < b.box.height() + 40; ++row) {
        for (double x = row % 2 * 28; x < b.box.width(); x += 56) {
            const QPointF foot(x, row * 14);
            const double luck = dice.real();
            // The second test looks where the walls and roof will rise, so that a cottage does not
            // hide a street behind it.
            if (luck < 0.2 && land.isFree(foot, 27) && land.isFree(foot - QPointF(0, 22), 16)) {
                cottage({b.painter, foot}, dice);
                land.take(foot, 30);
            } else if (luck > 0.84 && land.isFree(foot, 8) && land.isFree(foot - QPointF(0, 24), 4)) {
                tree(b.painter, foot + QPointF(dice.real(-8, 8), 0), dice.real(30, 46));
                land.take(foot, 8);
            }
        }
    }
}

/// What stands in front of the traffic: the trees and lamps of the near kerbs.
QImage kerbside(const Brush& b) {
    QImage layer(b.box.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(0);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath surface = QPainterPathStroker(line(Qt::black, roadWidth + 10)).createStroke(streetNet());
    for (const QLineF& street : streets()) {
        for (int i = 0; i * 90 < street.length(); ++i) {
            // The drop of 31.2 is about 28 measured across a street that falls 1 in 2: beyond the
            // 24 of `surface`, within the 30 of the kerb.
            const QPointF foot = street.pointAt(i * 90 / street.length()) + QPointF(0, kerbWidth * 0.52);
            // Skips places that fall on another street at a junction, or too near the lower edge.
            if (surface.contains(foot) || foot.y() > layer.height() - 6) continue;
            if (i % 2) {
                tree(painter, foot, 28);
                continue;
            }
            painter.fillRect(QRectF(foot - QPointF(1, 26), QSizeF(2, 26)), paletteColor("slate"));
            glossy(painter, oval(around(foot - QPointF(0, 28), 4)), QColor(0xFFF2B0), 1);
        }
    }
    return layer;
}

// A JPEG has no transparency, so that comes as a picture of its own.
void streetTrees(const Brush& b) {
    b.painter.fillRect(b.box, shade(lawn, 0.6));
    b.painter.drawImage(b.box, kerbside(b));
}

// Has to show the same layer as `streetTrees`. `kerbside` draws without dice, so both calls agree
// at equal sizes.
void streetTreesMask(const Brush& b) {
    const QImage alpha = kerbside(b).convertToFormat(QImage::Format_Alpha8);
    // Reads the alpha bytes as grey, 0 as black and 255 as white. This image only borrows them, so
    // `alpha` must live until it is drawn.
    b.painter.drawImage(
        b.box, QImage(alpha.bits(), alpha.width(), alpha.height(), alpha.bytesPerLine(), QImage::Format_Grayscale8));
}

}  // namespace

Styles townStyles() {
    return {{"town", town},
            {"streetTrees", streetTrees},
            {"streetTreesMask", streetTreesMask},
            {"premises", premises},
            {"streetCar", streetCar}};
}
