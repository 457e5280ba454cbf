/*
 * Turns a level in half stars into a row of star pictures, redrawn only when the level changes.
 */
#include "view/employee/StarLevel.h"

#include <algorithm>

#include "components/Pick.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "utils/ColorUtil.h"

namespace {

struct Look {
    const char *lit, *half;
    double spacing;
};
constexpr Look phoneLook{.lit = "employeeStarLevel", .half = "employeeStarHalfLevel", .spacing = 30};
constexpr Look tabletLook{.lit = "webEmployeeStarLevel", .half = "webEmployeeStarHalfLevel", .spacing = 25};
constexpr int usualPlaces = 5;

const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void StarLevel::build() {
    places_ = add(RowList<Bitmap>::create(
        {.step = {look().spacing, 0}}, {.make = {this, &StarLevel::makePlace}, .fill = {this, &StarLevel::fillPlace}}));
}

void StarLevel::setLevel(int level) {
    // Cut to 0 through 40 half stars, so the row never needs more than 20 places.
    level = std::clamp(level, 0, 2 * mostStars);
    // `level_` starts empty, so a first level of 0 still draws the five grey places.
    if (std::exchange(level_, level) == level) return;
    full_ = level / 2;
    // Level 7 gives 3 full stars and 4 lit ones: places 0 to 2 are whole, place 3 is half, and
    // place 4 is the whole picture faded.
    lit_ = full_ + level % 2;
    places_->setCount(std::max(lit_, usualPlaces));
}

void StarLevel::fillPlace(Bitmap& star, int place) {
    star.setImage(EmbedResource::getEmbedResource(place >= full_ && place < lit_ ? look().half : look().lit));
    star.setFilters(place < lit_ ? Filters{} : Filters{ColorUtil::fadeFilter});
}
