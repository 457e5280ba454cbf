#include "view/souls/FoundSoulLine.h"

#include <algorithm>
#include <string>
#include <utility>

#include "lang/Texts.h"
#include "net/message/s2c/HuntGCMessage.h"
#include "platform/Numbers.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/constants/ItemTypes.h"
#include "utils/ColorUtil.h"
#include "utils/TextUtils.h"
#include "view/common/Labels.h"
#include "view/common/prompts/TipPanels.h"

namespace {

struct Look {
    int size;
    Point first;  // on the stage, for the first hunter
    Point pitch;  // from a hunter to the next, on the phone's canvas
    MessageTipPanel::Centering centering;
    Size window;  // that the line stays inside, centred on the stage as every window is; none on the phone
};

// Centred across the phone's stage, level with the hunter on "android"; centred on the hunter's column of the tablet's
// stage, over the bottom of the hunted souls, within the hunting window.
const Look androidLook{
    .size = 32, .first = {0, 171}, .pitch = {0, 125}, .centering = MessageTipPanel::Centering::OnStage, .window = {}};
const Look iphoneLook{
    .size = 32, .first = {0, 181}, .pitch = {}, .centering = MessageTipPanel::Centering::OnStage, .window = {}};
const Look ipadLook{.size = 16,
                    .first = {283, 306},
                    .pitch = {110, 0},
                    .centering = MessageTipPanel::Centering::OnPoint,
                    .window = {569, 417}};
const Look webLook{.size = 16,
                   .first = {283, 221},
                   .pitch = {110, 0},
                   .centering = MessageTipPanel::Centering::OnPoint,
                   .window = {569, 417}};
const Look& look() {
    using namespace GameConfig;
    return isIphone() ? iphoneLook : isPhone() ? androidLook : isIpad() ? ipadLook : webLook;
}

/// The hunting window's left and right edges on the stage.
std::pair<double, double> windowEdges(const Look& look) {
    const double left = toInt(StageManager::stageWidth() - look.window.width) >> 1;
    return {left, left + look.window.width};
}

constexpr int smallestSize = 12;
constexpr double edge = 6;           // of the outline, on each side
constexpr double fewestLetters = 3;  // that a line beside the window's edge holds, in the line's size
constexpr double lightening = 0.4;   // of the soul's colour toward white

Point placeOf(const Look& look, int hunter) {
    const double scale = GameConfig::layoutScale();
    Point at{double(toInt(look.first.x + hunter * look.pitch.x * scale)),
             double(toInt(look.first.y + hunter * look.pitch.y * scale))};
    if (look.window.width > 0) {
        // A hunter that the window does not show still has its line inside the window.
        const auto [left, right] = windowEdges(look);
        const double least = fewestLetters * look.size;
        at.x = std::clamp(at.x, left + least, right - least);
    }
    return at;
}

/// The quality's colour made lighter, so that the name reads on the line's dark edge as the rest of the line does.
Color onTheEdge(int quality) {
    const bool known = quality >= ItemQuality::WHITE && quality <= ItemQuality::YELLOW;
    const Color color = known ? ColorUtil::levelColor(quality - 1) : 0x000000;
    const auto lighter = [](Color channel) { return Color(toInt(channel + (0xFF - channel) * lightening)); };
    return lighter(color >> 16 & 0xFF) << 16 | lighter(color >> 8 & 0xFF) << 8 | lighter(color & 0xFF);
}

std::string lineOf(const gc::GC_CLICK_HUNTER& found, int size) {
    const std::string name = colored(escapeMarkup(found.soulName), onTheEdge(found.soulQuality), {.size = size});
    const std::string opened =
        found.openedHunter.empty() ? "”" : tr(5731) + escapeMarkup(found.openedHunter);           // and unlocked
    return "<font size ='" + std::to_string(size) + "'>" + tr(5721) + name + opened + "</font>";  // Got
}

struct Fit {
    int size;
    double width;  // to wrap at; 0 for one line
};

/// The phone keeps the line on the stage in a smaller size where it must; the tablet keeps its size and wraps the
/// line within the window, about the same centre.
Fit fitOf(const gc::GC_CLICK_HUNTER& found, const Look& look, Point at) {
    const double width = TextUtils::createTextField(lineOf(found, look.size), {.markup = true})->textWidth();
    if (look.window.width == 0) {
        const double room = StageManager::stageWidth() / GameConfig::layoutScale() - 2 * edge;
        return {width <= room ? look.size : std::max(smallestSize, toInt(look.size * room / width)), 0};
    }
    const auto [left, right] = windowEdges(look);
    const double room = 2 * std::min(at.x - left, right - at.x) - 2 * edge;
    return {look.size, width <= room ? 0 : room};
}

}  // namespace

void FoundSoulLine::show(const gc::GC_CLICK_HUNTER& found) {
    const Look& look = ::look();
    const Point at = placeOf(look, found.hunterIndex);
    const Fit fit = fitOf(found, look, at);
    MessageTipPanel::getInstance()->alert(lineOf(found, fit.size), at, look.centering, fit.width, look.window.height);
}
