#include <numbers>

#include "artgen/Brush.h"

// Every person is the same doll, 100 units tall with its feet at the origin; a seed chooses its looks.

namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr std::array<QRgb, 4> skins{0xFFDDBF, 0xFAD0AA, 0xFFE4CE, 0xE2AE82};
constexpr std::array<QRgb, 7> hairs{0x3A2A28, 0x7A4424, 0xE8B44E, 0xB5482A, 0x2B2F48, 0x9A6A48, 0x6E4A8E};
constexpr std::array suits{"navy", "red", "teal", "purple", "blue", "slate", "pink", "orange", "green", "brown"};

struct Looks {
    Looks(int seed, bool woman) : woman(woman) {
        Dice dice(seed);
        skin = dice.pick(skins);
        hair = dice.pick(hairs);
        suit = paletteColor(suits[std::size_t(seed) % suits.size()]);
        hairStyle = seed % 3;
        glasses = dice.real() < 0.25;
    }
    bool woman, glasses;
    QColor skin, hair, suit;
    int hairStyle;
};

struct Pose {
    double stride = 0;           // -1..1
    double arm = 8, farArm = 8;  // degrees away from the body
    double lean = 0;             // degrees
    double gaze = 0;             // how far the face is turned to the right
    bool fromBehind = false, briefcase = false;
};

void part(QPainter& painter, const QPainterPath& shape, const QColor& color) {
    painter.fillPath(shape, vertical(shape.boundingRect(), {tint(color, 0.16), shade(color, 0.08)}));
    painter.strokePath(shape, line(shade(color, 0.6), 0.7));
}

template <class Paint>
void hinged(QPainter& painter, QPointF joint, double degrees, Paint paint) {
    painter.save();
    painter.translate(joint);
    painter.rotate(degrees);
    paint();
    painter.restore();
}

void face(QPainter& painter, const Looks& looks, double gaze) {
    painter.save();
    painter.translate(gaze, 0);
    for (double x : {-6.5, 6.5}) {
        painter.fillPath(oval({x - 2.4, -79.5, 4.8, 6.4}), QColor(0x35242A));
        painter.fillPath(oval({x - 1.6, -78.6, 2, 2}), Qt::white);
        painter.fillPath(oval({x * 1.45 - 2.8, -73, 5.6, 3}), faded(paletteColor("pink"), 0.45));
        if (looks.glasses) painter.strokePath(rounded({x - 5, -80.5, 10, 8}, 3), line(paletteColor("brown"), 0.9));
    }
    QPainterPath smile({-2.8, -70});
    smile.quadTo(0, -66.6, 2.8, -70);
    painter.strokePath(smile, line(QColor(0xB5453C), 1));
    painter.restore();
}

void head(QPainter& painter, const Looks& looks, const Pose& pose) {
    if (looks.woman && looks.hairStyle == 2) part(painter, oval({9, -99.5, 12, 12}), looks.hair);
    const QPainterPath crown = oval({-18, -99, 36, 32});
    if (pose.fromBehind) part(painter, oval({-11, -80, 22, 17}), looks.skin);
    part(painter, crown, looks.hair);
    if (pose.fromBehind) return;
    part(painter, oval({-15.5, -94, 31, 30.5}), looks.skin);
    face(painter, looks, pose.gaze);
    const double parting = (looks.hairStyle - 1) * 7.0;
    QPainterPath fringe({-19, -76});
    fringe.quadTo(-12, -82, parting, looks.woman ? -90 : -87);
    fringe.quadTo(12, -82, 19, -76);
    fringe.lineTo(19, -100);
    fringe.lineTo(-19, -100);
    part(painter, fringe.intersected(crown), looks.hair);
    painter.fillPath(oval({-10, -96, 11, 3}), faded(Qt::white, 0.22));
}

void person(QPainter& painter, const Looks& looks, const Pose& pose) {
    painter.fillPath(oval({-17, -4, 34, 8}), faded(Qt::black, 0.2));
    painter.rotate(pose.lean);
    const auto longHair = [&] {
        if (looks.woman && looks.hairStyle != 2)
            part(painter, rounded({-18.5, -88, 37, looks.hairStyle == 0 ? 40.0 : 26.0}, 10), looks.hair);
    };
    if (!pose.fromBehind) longHair();
    for (double side : {-1, 1}) {
        hinged(painter, {side * 4.6, -32}, side * pose.stride * 24, [&] {
            part(painter, rounded({-3.5, 0, 7, 29}, 3), looks.woman ? looks.skin : shade(looks.suit, 0.35));
            part(painter, rounded({-4, 26, 8.5, 5.5}, 2.7), paletteColor("dark"));
        });
    }
    if (looks.woman) part(painter, polygon({{{-9.5, -40}, {9.5, -40}, {12, -21}, {-12, -21}}}), shade(looks.suit, 0.3));
    for (double side : {-1, 1}) {
        hinged(painter, {side * 10.5, -59}, -side * (side > 0 ? pose.arm : pose.farArm), [&] {
            if (side > 0 && pose.briefcase) part(painter, rounded({-6, 24, 12, 10}, 2), paletteColor("wood"));
            part(painter, oval({-3, 19, 6, 7}), looks.skin);
            part(painter, rounded({-3.2, -2, 6.4, 23}, 3), looks.suit);
        });
    }
    part(painter, rounded({-11, -64, 22, looks.woman ? 29.0 : 34.0}, 6), looks.suit);
    if (pose.fromBehind) {
        longHair();
    } else {
        part(painter, polygon({{{-6, -64}, {6, -64}, {0, -46}}}), Qt::white);
        part(painter,
             looks.woman ? star({-4, -64, 8, 7}, 4, 0.6) : polygon({{{0, -63}, {2, -52}, {0, -47}, {-2, -52}}}),
             paletteColor("gold"));
    }
    head(painter, looks, pose);
}

/// Paints the doll that tall, with its feet at a point.
void stand(const Brush& b, QPointF feet, double height, const Looks& looks, const Pose& pose, bool flipped = false) {
    b.painter.save();
    b.painter.translate(feet);
    b.painter.scale((flipped ? -height : height) / 100, height / 100);
    person(b.painter, looks, pose);
    b.painter.restore();
}

Looks looksOf(const Brush& b) { return {b.number + int(b.real("seed", 0)), b.text("sex", "woman") == "woman"}; }

/// Shows the top so many units of the doll.
void portrait(const Brush& b, double units) {
    const double scale = std::min(b.box.height() / (units + 3), b.box.width() / 44);
    stand(b, b.at(0.5, 1) + QPointF(0, (100 - units) * scale), 100 * scale, looksOf(b), {});
}

void figure(const Brush& b) { portrait(b, 104); }
void bust(const Brush& b) { portrait(b, 62); }
void headOnly(const Brush& b) { portrait(b, 44); }

/// On a sheet the origin is the figure's anchor, and the box is what the frame may cover. The figure keeps its height
/// from frame to frame: it crouches in a box that is too low, and steps forward in one that is too narrow behind it.
void onSheet(const Brush& b, double height, const Looks& looks, const Pose& pose, QPointF step, bool flipped) {
    b.painter.scale(1, std::min(1.0, -b.box.top() / height));
    stand(b, {std::max(step.x(), b.box.left() + height * 0.2), step.y()}, height, looks, pose, flipped);
}

Pose strike(double swing) {
    return {.stride = -swing * 0.7, .arm = 8 + swing * 100, .lean = swing * 7, .gaze = 2.5, .briefcase = true};
}

/// How far the briefcase gets from the feet, in the doll's units.
double reach(const Pose& pose) { return 17 + 34 * std::sin(std::min(pose.arm, 90.0) * turn / 360) + pose.lean * 1.1; }

/// The number is the sheet id: soldier, side and action. The attackers face right, the defenders left.
void soldier(const Brush& b) {
    constexpr int boss = 301, bossHeight = 170;  // the same in both trees
    const int id = b.number / 100;
    const bool defends = b.number / 10 % 10 == 1, acts = b.number % 10 == 1;
    const double height = id == boss ? bossHeight : b.real("height", 100);
    double swing = acts ? std::sin(std::pow(b.phase, 1.4) * turn / 2) : 0;
    while (defends && swing > 0 && reach(strike(swing)) * height / 100 > -b.box.left()) swing -= 0.02;
    Pose pose = strike(std::max(swing, 0.0));
    if (!acts) pose.arm += b.phase * 8;
    onSheet(b, height, {id, id < 200}, pose, {}, defends);
}

/// The number is the sheet id: model (odd when it walks up the screen) and action.
void walker(const Brush& b) {
    constexpr int walking = 5, cheering = 7, runner = 191;
    const int action = b.number % 10, look = b.number / 100;
    const double height = look == runner ? 134 : 23.5;
    const double step = action == walking ? std::sin(b.phase * turn) : 0;
    const double cheer = action == cheering ? 140 * std::sin(b.phase * turn / 2) : 0;
    const double jump = action == cheering ? std::min(0.0, b.box.top() + height + 2) : 0;
    const Pose pose{step, 8 + step * 16 + cheer, 8 - step * 16 + cheer, 0, 2.5, b.number / 10 % 10 == 1};
    onSheet(b, height, {look, look % 2 == 0}, pose, {0, jump}, false);
}

}  // namespace

Styles peopleStyles() {
    return {{"figure", figure}, {"bust", bust}, {"head", headOnly}, {"soldier", soldier}, {"walker", walker}};
}
