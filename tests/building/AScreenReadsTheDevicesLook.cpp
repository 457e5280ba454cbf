// in view/bag
// builds
// What a screen may do with the device: read its look, name its shared text sizes in a table, and lay out by the
// stage's size.
#include "components/DeviceLook.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"

namespace {

struct Look {
    TextStyle::TextSize textSize;
};
constexpr Look tabletLook{.textSize = TextStyle::WEB_INFO_TEXT_SIZE};

[[maybe_unused]] double bagScale() { return deviceLook().scalesCanvas ? GameConfig::height_Efficient : 1; }
[[maybe_unused]] int captionSize() { return deviceLook().text.content + tabletLook.textSize(); }
[[maybe_unused]] double middle() { return StageManager::stageWidth() / 2 + deviceLook().secretaryOverhang.x; }

}  // namespace
