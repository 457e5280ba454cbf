#include <numbers>

#include "artgen/Brush.h"
#include "resource/tables/RoleTables.h"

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

/// How the doll is built. The portraits' doll has a big head, a third of its height, on a short body. A slim adult of
/// the same height has a smaller head on a neck, its hips at half its height and a narrower body, so that its face
/// lies higher above its feet.
struct Build {
    static constexpr double headUnits = 36, hipUnits = 32, bodyUnits = 100 - headUnits;  // the portraits'
    /// As many heads tall.
    static Build slim(double heads) { return {.head = 100 / (heads * headUnits), .girth = 0.8, .neck = 3, .hips = 48}; }
    double head = 1;         // against the portraits' head
    double girth = 1;        // the body's width against the portraits'
    double neck = 0;         // in units of the doll's height
    double hips = hipUnits;  // how high they are
    /// A height of the portraits' body on this one.
    double y(double portraits) const {
        const double legs = hips / hipUnits, trunk = (100 - headUnits * head - neck - hips) / (bodyUnits - hipUnits);
        return portraits > -hipUnits ? portraits * legs : -hips + (portraits + hipUnits) * trunk;
    }
    /// From the shoulder to the wrist, which hangs by the hips.
    double arm() const { return y(-36) - y(-59) + (hips - hipUnits) / 2; }
};

void person(QPainter& painter, const Looks& looks, const Pose& pose, const Build& build = {}) {
    const auto y = [&](double portraits) { return build.y(portraits); };
    const double g = build.girth, shoulders = y(-Build::bodyUnits), chin = shoulders - build.neck;
    painter.fillPath(oval({-17, -4, 34, 8}), faded(Qt::black, 0.2));
    painter.rotate(pose.lean);
    // The head and the hair are drawn as the portraits' are, on the neck.
    const auto onNeck = [&](auto paint) {
        painter.save();
        painter.translate(0, chin);
        painter.scale(build.head, build.head);
        painter.translate(0, Build::bodyUnits);
        paint();
        painter.restore();
    };
    const auto longHair = [&] {
        if (looks.woman && looks.hairStyle != 2)
            onNeck([&] {
                part(painter, rounded({-18.5, -88, 37, looks.hairStyle == 0 ? 40.0 : 26.0}, 10), looks.hair);
            });
    };
    if (!pose.fromBehind) longHair();
    const double leg = build.hips - 3;  // from the hip to the sole
    for (double side : {-1, 1}) {
        hinged(painter, {side * 4.6 * g, -build.hips}, side * pose.stride * 24, [&] {
            part(painter, rounded({-3.5 * g, 0, 7 * g, leg}, 3 * g),
                 looks.woman ? looks.skin : shade(looks.suit, 0.35));
            part(painter, rounded({-4 * g, leg - 3, 8.5 * g, 5.5}, 2.7 * g), paletteColor("dark"));
        });
    }
    if (looks.woman)
        part(painter, polygon({{{-9.5 * g, y(-40)}, {9.5 * g, y(-40)}, {12 * g, y(-21)}, {-12 * g, y(-21)}}}),
             shade(looks.suit, 0.3));
    const double arm = build.arm();
    if (build.neck > 0) part(painter, rounded({-3 * g, chin - 2, 6 * g, build.neck + 4}, 2 * g), looks.skin);
    for (double side : {-1, 1}) {
        hinged(painter, {side * 10.5 * g, y(-59)}, -side * (side > 0 ? pose.arm : pose.farArm), [&] {
            if (side > 0 && pose.briefcase)
                part(painter, rounded({-6 * g, arm + 1, 12 * g, 10 * g}, 2), paletteColor("wood"));
            part(painter, oval({-3 * g, arm - 4, 6 * g, 7 * g}), looks.skin);
            part(painter, rounded({-3.2 * g, -2, 6.4 * g, arm}, 3 * g), looks.suit);
        });
    }
    const double hem = y(looks.woman ? -35 : -30);
    part(painter, rounded({-11 * g, shoulders, 22 * g, hem - shoulders}, 6 * g), looks.suit);
    if (pose.fromBehind) {
        longHair();
    } else {
        part(painter, polygon({{{-6 * g, shoulders}, {6 * g, shoulders}, {0, y(-46)}}}), Qt::white);
        part(painter,
             looks.woman ? star({-4 * g, shoulders, 8 * g, 7 * g}, 4, 0.6)
                         : polygon({{{0, y(-63)}, {2 * g, y(-52)}, {0, y(-47)}, {-2 * g, y(-52)}}}),
             paletteColor("gold"));
    }
    onNeck([&] { head(painter, looks, pose); });
}

/// Paints the doll that tall, with its feet at a point.
void stand(const Brush& b, QPointF feet, double height, const Looks& looks, const Pose& pose, bool flipped = false,
           const Build& build = {}) {
    b.painter.save();
    b.painter.translate(feet);
    b.painter.scale((flipped ? -height : height) / 100, height / 100);
    person(b.painter, looks, pose, build);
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
void onSheet(const Brush& b, double height, const Looks& looks, const Pose& pose, QPointF step, bool flipped,
             const Build& build = {}) {
    b.painter.scale(1, std::min(1.0, -b.box.top() / height));
    stand(b, {std::max(step.x(), b.box.left() + height * 0.2), step.y()}, height, looks, pose, flipped, build);
}

Pose strike(double swing) {
    return {.stride = -swing * 0.7, .arm = 8 + swing * 100, .lean = swing * 7, .gaze = 2.5, .briefcase = true};
}

/// How far the briefcase gets from the feet, in the doll's units.
double reach(const Pose& pose, const Build& build) {
    const double arm = build.arm() + 11;
    return 17 + arm * std::sin(std::min(pose.arm, 90.0) * turn / 360) + pose.lean * 1.1;
}

/// The number is the sheet id: soldier, side and action. The attackers face right, the defenders left. A soldier is
/// as tall as its record's top says, so that its bars float just over its head; "heads" makes it a slim adult of that
/// many heads, whose face the bars of the soldier in front of it pass below.
void soldier(const Brush& b) {
    constexpr int boss = 301, bossHeight = 170;  // the same in both trees
    const int id = b.number / 100;
    const bool defends = b.number / 10 % 10 == 1, acts = b.number % 10 == 1;
    const auto records =
        b.recipe["sheet"] == "soldierPhone" ? &RoleDataConfig::getRoleData : &WebRoleDataConfig::getRoleData;
    const RoleData* record = records(std::to_string(b.number / 10));
    const double height = id == boss ? bossHeight : record ? record->top : 100;
    const Build build = id == boss || !b.recipe.contains("heads") ? Build{} : Build::slim(b.real("heads", 0));
    double swing = acts ? std::sin(std::pow(b.phase, 1.4) * turn / 2) : 0;
    while (defends && swing > 0 && reach(strike(swing), build) * height / 100 > -b.box.left()) swing -= 0.02;
    Pose pose = strike(std::max(swing, 0.0));
    if (!acts) pose.arm += b.phase * 8;
    onSheet(b, height, {id, id < 200}, pose, {}, defends, build);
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
