/*
 * Redraws a gem's row of overlapping stars from scratch at each call, limited to STARTS.
 */
#include "view/gems/GemStars.h"

#include "components/Pick.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

constexpr double overlap = 3;

struct Look {
    const char* star;
};
constexpr Look phoneLook{.star = "employeeStarLevel"};
constexpr Look tabletLook{.star = "webEmployeeStarLevel"};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

GemStars::GemStars(double starSide) : side_(starSide) { setTouchable(false); }

void GemStars::showStar(std::size_t attributeLines) {
    removeChildren();
    if (attributeLines < 2) return;
    const int count = int(std::min<std::size_t>(attributeLines, STARTS));
    // Three stars of side 24 span 3 * 21 + 3 = 66 and start at -33; two span 45 and start at -23,
    // rounded down to a whole number.
    const double pitch = side_ - overlap, left = std::floor(-(count * pitch + overlap) / 2);
    for (int i = 0; i < count; ++i) addPicture(this, look().star, {left + i * pitch, 0})->setSize(side_, side_);
}
