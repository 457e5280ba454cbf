// in view/bag
// builds
// What a screen may do with the device: read its look, multiply by its numbers, place and scale by its factors, name
// its shared text sizes in a table, and lay out by the stage's size.
#include "components/DeviceLook.h"
#include "shell/StageManager.h"

namespace {

struct Look {
    TextStyle::TextSize textSize;
};
constexpr Look tabletLook{.textSize = TextStyle::WEB_INFO_TEXT_SIZE};

[[maybe_unused]] double bagHeight() { return 400 * deviceLook().faceScale() + deviceLook().spaceBelow() / 2; }
[[maybe_unused]] Point tapped(Point stagePoint) { return stagePoint * deviceLook().pointerScale(); }
[[maybe_unused]] int captionSize() { return deviceLook().text.content + tabletLook.textSize(); }
[[maybe_unused]] double barTop() { return StageManager::stageHeight() - 60 * deviceLook().heightScale(); }
[[maybe_unused]] double canvasWidth() { return StageManager::stageWidth() / deviceLook().widthScale(); }
[[maybe_unused]] void fitBar(Node& bar) {
    deviceLook().widthScale().scaleAcross(bar);
    deviceLook().heightScale().scaleDown(bar);
}
[[maybe_unused]] double narrowWidth() { return 480 * deviceLook().narrowScreenRatio(); }
[[maybe_unused]] double middle() { return StageManager::stageWidth() / 2 + deviceLook().secretaryOverhang.x; }

}  // namespace
