#include "view/employee/StarLevel.h"

#include <algorithm>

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

}  // namespace

void StarLevel::setLevel(int level) {
    level = std::clamp(level, 0, 2 * mostStars);
    if (std::exchange(level_, level) == level) return;

    const Look& look = GameConfig::isPhone() ? phoneLook : tabletLook;
    const int full = level / 2, lit = full + level % 2;
    removeChildren();
    for (int i = 0; i < std::max(lit, usualPlaces); ++i) {
        if (i == std::ssize(places_)) places_.push_back(make<Bitmap>());
        const auto star = add(places_[std::size_t(i)], {i * look.spacing, 0});
        star->setImage(EmbedResource::getEmbedResource(i >= full && i < lit ? look.half : look.lit));
        star->setFilters(i < lit ? Filters{} : Filters{ColorUtil::fadeFilter});
    }
}
