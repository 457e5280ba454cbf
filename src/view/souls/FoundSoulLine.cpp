#include "view/souls/FoundSoulLine.h"

#include <algorithm>
#include <string>

#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/s2c/HuntGCMessage.h"
#include "platform/Numbers.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "utils/StringUtil.h"
#include "utils/TextUtils.h"
#include "view/common/Labels.h"
#include "view/common/prompts/TipPanels.h"

namespace {

struct Look {
    int size;
    Point first;                    // on the stage, for the first hunter; across its window only the height counts
    Point pitch;                    // from a hunter to the next, on the phone's canvas
    bool acrossWindow;              // centred across the window, or on the hunter's column
    Rect (*window)(double offset);  // the stage box that the line stays inside, below its vertical offset
};

/// Across the phone's stage, from the offset to the bottom of the message's box below it: a name far longer than the
/// stage keeps the lines that fit there, three at most, rather than a screen of them over the hunt.
Rect phoneWindow(double offset) {
    const auto scale = GameConfig::layoutScale();
    const double spare = deviceLook().spaceBelow();
    constexpr double boxBelowOffset = 50, boxHeight = 124;  // as the canvas measures the box's height
    return {0, offset + spare / 2, StageManager::stageWidth(), boxBelowOffset + boxHeight * scale};
}
/// Across the tablet's stage, between the top and the bottom of the hunting window, which stands in the middle of the
/// stage as every window does: the line may run over the window's frame, and a name far longer than the stage keeps
/// the lines that fit over the window.
Rect tabletWindow(double) {
    constexpr double windowHeight = 417;
    return {0, (StageManager::stageHeight() - windowHeight) / 2, StageManager::stageWidth(), windowHeight};
}

// Centred across the phone's stage, level with the hunter on "android"; centred on the hunter's column of the tablet's
// stage, over the bottom of the hunted souls.
const Look androidLook{.size = 32, .first = {0, 171}, .pitch = {0, 125}, .acrossWindow = true, .window = &phoneWindow};
const Look iphoneLook{.size = 32, .first = {0, 181}, .pitch = {}, .acrossWindow = true, .window = &phoneWindow};
const Look ipadLook{.size = 16, .first = {283, 306}, .pitch = {110, 0}, .acrossWindow = false, .window = &tabletWindow};
const Look webLook{.size = 16, .first = {283, 221}, .pitch = {110, 0}, .acrossWindow = false, .window = &tabletWindow};
const Look& look() { return pickByDevice(androidLook, iphoneLook, ipadLook, webLook); }

constexpr double edge = 6;        // of the outline, on each side
constexpr double farBelow = 1e6;  // a height that no line of the field reaches

Point offsetOf(const Look& look, int hunter) {
    const auto scale = GameConfig::layoutScale();
    return {double(toInt(look.first.x + hunter * look.pitch.x * scale)),
            double(toInt(look.first.y + hunter * look.pitch.y * scale))};
}

/// The soul's name stays in its quality's own colour: the line's dark edge is its ground.
std::string lineOf(const gc::GC_CLICK_HUNTER& found, int size) {
    const std::string name = StringUtil::getMingGeQualityName(found.soulQuality, escapeMarkup(found.soulName), size);
    const std::string opened =
        found.openedHunter.empty() ? "”" : tr(5731) + escapeMarkup(found.openedHunter);  // and unlocked
    return lettered(tr(5721) + name + opened, {.size = size});                           // Got
}

/// The width at which a line too long for the stage about its centre wraps, within the stage and about the same
/// centre, in the line's own pixels, which the phone scales; 0 for one line.
double wrapOf(const std::string& line, const Rect& window, Point at) {
    const double room = (2 * std::min(at.x - window.x, window.right() - at.x) - 2 * edge) / GameConfig::layoutScale();
    // Measured in a box of one line as wide as the room, whatever its height, which lays out only what reaches a
    // little beyond it: a name of hundreds of characters is not laid out whole to learn that it is too long.
    const auto field = TextUtils::createTextField(line, {.markup = true});
    field->setFixedSize({room + TextField::gutter, farBelow});
    return field->overflows() ? room : 0;
}

}  // namespace

void FoundSoulLine::show(const gc::GC_CLICK_HUNTER& found) {
    const Look& look = ::look();
    Point at = offsetOf(look, found.hunterIndex);
    const Rect window = look.window(at.y);
    if (look.acrossWindow) at.x = double(toInt(window.center().x));
    const std::string line = lineOf(found, look.size);
    MessageTipPanel::getInstance()->alert(line, at, MessageTipPanel::Centering::OnPoint, wrapOf(line, window, at),
                                          window);
}
