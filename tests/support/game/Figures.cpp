/*
 * Checks the placing of a battle's figures by geometry and by pixels, and tells each fault as a
 * line of text. The position checks start from feetOf, which brings the units' points into the
 * field's space, place by place: misplacedFigures compares them with a table, and offTheGrid reads
 * the floor picture under and between them. The face checks work in stage units instead:
 * standingFigures picks the roles to look at, faceOf finds the face in a picture, and
 * barsAcrossFaces sets the bars of one figure against the faces of the others.
 */
#include "support/game/Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/display/Bitmap.h"
#include "view/common/battle/BattleArmy.h"
#include "view/common/battle/BattleField.h"
#include "view/common/battle/Role.h"

namespace {

/// The unit index at each place: 0 to 2 nearest the enemy on both sides.
constexpr std::array<int, 9> attackerOrder = {6, 3, 0, 7, 4, 1, 8, 5, 2};
// One place holds different units on the two sides: place 0 is unit 6 of the attacker but unit 0
// of the defender, and place 2 is the other way round.
constexpr std::array<int, 9> defenderOrder = {0, 3, 6, 1, 4, 7, 2, 5, 8};

/// Where the figure of each place stands, by place, in the field's space.
std::array<Point, 9> feetOf(const BattleField& field, bool attacker) {
    const BattleArmy* side = attacker ? field.attackArmy() : field.defenceArmy();
    std::array<Point, 9> feet;
    // The loop runs over places, and the order table turns each into the unit index that getForce
    // takes, so the result must be indexed by place and not by unit.
    for (std::size_t place = 0; place < feet.size(); ++place)
        feet[place] =
            field.globalToLocal(side->getForce((attacker ? attackerOrder : defenderOrder)[place])->localToGlobal());
    return feet;
}

/// The skin of the figures, in its light and shade, and none of the hair's, the suits' or the briefcases' colours.
bool skin(Pixel pixel) {
    const int alpha = int(pixel >> 24), red = int(pixel >> 16 & 0xFF), green = int(pixel >> 8 & 0xFF);
    const int blue = int(pixel & 0xFF);
    // Light skin such as 0xFFF0C8A0 passes: red 240, green 200 and blue 160 give differences of 40
    // and 80. A grey fails because its green and blue are equal, and a strong orange because its
    // red lies too far above its blue.
    return alpha >= 0xF0 && red >= 0xD0 && blue >= 0x70 && red >= green && green - blue >= 0x10 && red - blue >= 0x28 &&
           red - blue <= 0x78;
}

std::string at(const Rect& area) { return fmt::format("({}, {}, {} x {})", area.x, area.y, area.width, area.height); }

}  // namespace

// The columns go by place, not by unit index: the attacker's place 0 is expected at (31, 622), and
// the unit checked there is number 6.
const SidePlaces phoneSingle{.attackX = {31, 92, 157, 88, 155, 217, 155, 223, 284},
                             .attackY = {622, 595, 567, 660, 628, 601, 691, 661, 625},
                             .defenceX = {356, 416, 479, 419, 484, 545, 484, 547, 611},
                             .defenceY = {469, 435, 397, 501, 465, 437, 531, 498, 466}};
const SidePlaces ipadSingle{.attackX = {244, 302, 363, 302, 363, 420, 360, 421, 475},
                            .attackY = {467, 439, 408, 498, 468, 439, 525, 496, 465},
                            .defenceX = {531, 590, 651, 589, 649, 710, 647, 705, 763},
                            .defenceY = {339, 308, 281, 367, 337, 310, 397, 364, 338}};

std::vector<std::string> misplacedFigures(const BattleField& field, const SidePlaces& places) {
    std::vector<std::string> misplaced;
    for (const bool attacker : {true, false}) {
        const BattleArmy* side = attacker ? field.attackArmy() : field.defenceArmy();
        const auto& xs = attacker ? places.attackX : places.defenceX;
        const auto& ys = attacker ? places.attackY : places.defenceY;
        const auto feet = feetOf(field, attacker);
        for (std::size_t place = 0; place < feet.size(); ++place) {
            const int index = (attacker ? attackerOrder : defenderOrder)[place];
            // The unit's point (100, 100), less its foot, measures its scale within the field:
            // (100, 100) at its own size, (80, 80) for a figure shown at 0.8.
            const Point reach = field.globalToLocal(side->getForce(index)->localToGlobal({100, 100})) - feet[place];
            const bool there = std::abs(feet[place].x - xs[place]) < 0.01 && std::abs(feet[place].y - ys[place]) < 0.01;
            const bool ownSize = std::abs(reach.x - 100) < 0.01 && std::abs(reach.y - 100) < 0.01;
            if (!there || !ownSize)
                misplaced.push_back(
                    fmt::format("{} {} of place {} stands at ({}, {}) for ({}, {}), {} pixels a hundred",
                                attacker ? "attacker" : "defender", index, place, feet[place].x, feet[place].y,
                                xs[place], ys[place], reach.x));
        }
    }
    return misplaced;
}

std::vector<std::string> offTheGrid(const BattleField& field, bool attacker, const Bitmap& floor) {
    std::vector<std::string> off;
    const Image* picture = floor.image();
    // A floor without a picture reads as an empty pixel throughout, so each place is reported
    // beside the grid instead of passing unseen.
    const auto pixelAt = [&](Point inField) {
        const Point at = floor.globalToLocal(field.localToGlobal(inField));
        return picture ? picture->pixel(int(at.x), int(at.y)) : Pixel();
    };
    const auto feet = feetOf(field, attacker);
    for (std::size_t place = 0; place < feet.size(); ++place) {
        // The cells are tinted and their lines light: on the way to each other place, a line parts them.
        const Pixel cell = pixelAt(feet[place]);
        if (cell >> 24 == 0) off.push_back(fmt::format("place {} stands beside the grid", place));
        // Starting after the current place compares each pair once and no place with itself.
        for (std::size_t other = place + 1; other < feet.size(); ++other) {
            bool parted = false;
            // The samples lie a hundredth of the way apart, 2 pixels for places 200 pixels apart.
            // A coarser step could jump over a thin line and report two cells as one.
            for (double share = 0; share <= 1 && !parted; share += 0.01) {
                const Pixel on = pixelAt(feet[place] + (feet[other] - feet[place]) * share);
                // Red alone stands for lightness: from a cell with red 0x90, a pixel with red 0xC0
                // or more counts as the line. The cell's red must be 0xCF or less for any pixel to
                // reach the bound.
                parted = int(on >> 16 & 0xFF) >= int(cell >> 16 & 0xFF) + 0x30;
            }
            if (!parted) off.push_back(fmt::format("places {} and {} stand in one cell", place, other));
        }
    }
    return off;
}

// Fills outwards from the topmost skin pixel, keeps the span of each row, cuts the neck off below
// the widest row, and only then turns picture pixels into stage units. A picture without a parent
// gives an empty area, as one without skin does.
Rect faceOf(const Role& figure) {
    const Bitmap* picture = figure.model();
    const Image* image = picture ? picture->image() : nullptr;
    if (!image || !picture->parent()) return {};
    const int width = image->width(), height = image->height();
    // The skin that lies highest is the face's, and all that it touches: the face and the neck.
    std::vector<std::pair<int, int>> next;
    // Both loops end at the first skin pixel, the leftmost of the highest row that has any, and it
    // is the only seed of the fill.
    for (int y = 0; y < height && next.empty(); ++y) {
        for (int x = 0; x < width && next.empty(); ++x) {
            if (skin(image->pixel(x, y))) next.emplace_back(x, y);
        }
    }
    if (next.empty()) return {};
    std::vector<bool> seen(std::size_t(width * height));
    // The map keeps the rows sorted from the top down, which the search for the neck and the
    // reading of the top edge rely on.
    std::map<int, std::pair<int, int>> rows;  // the leftmost and the rightmost of each row
    while (!next.empty()) {
        const auto [x, y] = next.back();
        next.pop_back();
        // Neighbours are pushed untested, so repeats, points outside the picture and other colours
        // are dropped here. The bounds come first because the index into seen is valid only within
        // them.
        if (x < 0 || y < 0 || x >= width || y >= height || seen[std::size_t(y * width + x)] ||
            !skin(image->pixel(x, y)))
            continue;
        seen[std::size_t(y * width + x)] = true;
        // A new row starts and ends at x, and a known row is left as it stands; the next line then
        // widens it. A row met at 12 and then at 9 holds (9, 12).
        auto& row = rows.try_emplace(y, x, x).first->second;
        row = {std::min(row.first, x), std::max(row.second, x)};
        for (const auto& [dx, dy] : {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}}) next.emplace_back(x + dx, y + dy);
    }
    // Below its widest row the face ends where the neck is narrower than half of it.
    const auto span = [](const std::pair<int, int>& row) { return row.second - row.first + 1; };
    const auto widest = std::max_element(rows.begin(), rows.end(),
                                         [&](const auto& a, const auto& b) { return span(a.second) < span(b.second); });
    int bottom = widest->first, left = widest->second.first, right = widest->second.second;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        // With a widest row of 40 pixels, a row of 19 below it ends the face and one of 20 does
        // not. Rows above the widest never end it, however narrow the top of the head is.
        if (row->first > widest->first && span(row->second) * 2 < span(widest->second)) break;
        bottom = row->first;
        left = std::min(left, row->second.first);
        right = std::max(right, row->second.second);
    }
    // A picture 200 pixels wide and shown 100 wide has 0.5 stage units to a pixel: a face over
    // columns 60 to 99 begins 30 units in and is 40 * 0.5 = 20 wide. The 1 added below counts the
    // last column and row in.
    const Rect shown = picture->stageBounds();
    const double across = shown.width / width, down = shown.height / height;
    const int top = rows.begin()->first;
    return {shown.x + left * across, shown.y + top * down, (right - left + 1) * across, (bottom - top + 1) * down};
}

std::vector<std::string> barsAcrossFaces(const std::vector<const Role*>& figures) {
    std::vector<std::string> across;
    for (const Role* one : figures) {
        // Both bars are taken as one area, with whatever gap lies between them.
        const Rect bars = one->hpBar()->stageBounds().united(one->energyBar()->stageBounds());
        for (const Role* other : figures) {
            const Rect face = faceOf(*other);
            if (other != one && bars.intersects(face))
                across.push_back(fmt::format("the bars of {} at {} lie across the face of {} at {}", one->roleName,
                                             at(bars), other->roleName, at(face)));
        }
    }
    return across;
}

std::vector<const Role*> standingFigures(const std::vector<Role*>& all) {
    std::vector<const Role*> standing;
    for (const Role* role : all) {
        // Of the two bars only the life bar is asked for here. The image is required because
        // faceOf finds nothing without it.
        if (role->shown() && role->model()->shown() && role->model()->image() && role->hpBar()->shown())
            standing.push_back(role);
    }
    return standing;
}
