#include "view/common/prizes/CaptionPlate.h"

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace CaptionPlate {
namespace {

constexpr Color ink = 0x0B1226, rim = 0xF2C14E;  // a gold rim sets it apart from the city's dark labels
constexpr double opacity = 0.72, rimOpacity = 0.85, rimWidth = 1;
// Of the height of the caption's line: the plate reaches this far beyond its letters, and its corners are this round,
// so that no corner cuts into the letters' box.
constexpr double sideShare = 0.15, heightShare = 0.12, cornerShare = 0.5;

}  // namespace

Ref<Shape> add(Sprite* button, TextField* caption) {
    const auto plate = make<Shape>();
    plate->setTouchable(false);
    button->addChildAt(plate.get(), button->childIndex(caption));
    fit(plate.get(), caption);
    return plate;
}

void fit(Shape* plate, const TextField* caption) {
    Graphics& drawing = plate->graphics().clear();
    if (caption->length() == 0) return;
    const Rect letters = caption->matrix().mapRect(caption->rangeBounds(0, caption->length()));
    const double line = letters.height;
    const Rect ground = letters.inflated(line * sideShare, line * heightShare);
    drawing.lineStyle(rimWidth, rim, rimOpacity)
        .beginFill(ink, opacity)
        .drawRoundRect(ground.x, ground.y, ground.width, ground.height, line * cornerShare);
}

}  // namespace CaptionPlate
