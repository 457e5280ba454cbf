#include "view/souls/FoundSoulLine.h"

#include <algorithm>
#include <string>

#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/s2c/HuntGCMessage.h"
#include "platform/Numbers.h"
#include "platform/Utf.h"
#include "platform/text/LineBreaks.h"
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
    double frame;                   // of the window's picture, inside its box, which the line keeps off
};

/// Across the phone's stage, from the offset to the bottom of the message's box below it: a name far longer than the
/// stage keeps the lines that fit there, three at most, rather than a screen of them over the hunt.
Rect phoneWindow(double offset) {
    const double scale = GameConfig::layoutScale();
    const double spare = deviceLook().spaceBelow();
    constexpr double boxBelowOffset = 50, boxHeight = 124;  // as the canvas measures the box's height
    return {0, offset + spare / 2, StageManager::stageWidth(), boxBelowOffset + boxHeight * scale};
}
/// The hunting window, centred on the stage as every window is.
Rect tabletWindow(double) {
    constexpr Size window{569, 417};
    return {double(toInt(StageManager::stageWidth() - window.width) >> 1),
            (StageManager::stageHeight() - window.height) / 2, window.width, window.height};
}

// Centred across the phone's stage, level with the hunter on "android"; centred on the hunter's column of the tablet's
// stage, over the bottom of the hunted souls, within the hunting window.
const Look androidLook{
    .size = 32, .first = {0, 171}, .pitch = {0, 125}, .acrossWindow = true, .window = &phoneWindow, .frame = 0};
const Look iphoneLook{
    .size = 32, .first = {0, 181}, .pitch = {}, .acrossWindow = true, .window = &phoneWindow, .frame = 0};
const Look ipadLook{
    .size = 16, .first = {283, 306}, .pitch = {110, 0}, .acrossWindow = false, .window = &tabletWindow, .frame = 10};
const Look webLook{
    .size = 16, .first = {283, 221}, .pitch = {110, 0}, .acrossWindow = false, .window = &tabletWindow, .frame = 10};
const Look& look() { return pickByDevice(androidLook, iphoneLook, ipadLook, webLook); }

constexpr double edge = 6;             // of the outline, on each side
constexpr double fewestLetters = 3;    // that a line beside the window's edge holds, in the line's size
constexpr double wrappedLetters = 10;  // that a line which wraps holds at the least, in the line's size

Point offsetOf(const Look& look, int hunter) {
    const double scale = GameConfig::layoutScale();
    return {double(toInt(look.first.x + hunter * look.pitch.x * scale)),
            double(toInt(look.first.y + hunter * look.pitch.y * scale))};
}

/// Where the line stands on the stage. On the tablet a hunter that the window does not show still has its line inside
/// the window, and a line too long for the room that the frame leaves about its hunter's column moves in as far as
/// `needed` asks, in the line's own pixels.
Point placeOf(const Look& look, Point at, const Rect& window, const Rect& inside, double needed) {
    if (look.acrossWindow) {
        at.x = double(toInt(window.center().x));
    } else {
        const double least = fewestLetters * look.size,
                     half = (needed + 2 * TextField::gutter) * GameConfig::layoutScale() / 2 + edge;
        const double left = std::max(window.x + least, inside.x + half),
                     right = std::min(window.right() - least, inside.right() - half);
        at.x = left <= right ? std::clamp(at.x, left, right) : double(toInt(inside.center().x));
    }
    return at;
}

/// The width of the widest word of the line, laid out alone.
double widestWord(const std::string& line, int size) {
    std::string words;
    for (const std::string& word : LineBreaks::unbreakable(Utf::toUtf8(parseMarkup(line, {}).text())))
        words += word + "\n";
    return TextUtils::createTextField(words, {.size = size})->textWidth();
}

/// The soul's name stays in its quality's own colour: the line's dark edge is its ground.
std::string lineOf(const gc::GC_CLICK_HUNTER& found, int size) {
    const std::string name = StringUtil::getMingGeQualityName(found.soulQuality, escapeMarkup(found.soulName), size);
    const std::string opened =
        found.openedHunter.empty() ? "”" : tr(5731) + escapeMarkup(found.openedHunter);  // and unlocked
    return lettered(tr(5721) + name + opened, {.size = size});                           // Got
}

/// The width at which a line of that width, too long for the window, wraps, within it and about the same centre, in
/// the line's own pixels, which the phone scales; 0 for one line.
double wrapOf(double width, const Rect& window, Point at) {
    const double room = (2 * std::min(at.x - window.x, window.right() - at.x) - 2 * edge) / GameConfig::layoutScale();
    return width <= room ? 0 : room;
}

}  // namespace

void FoundSoulLine::show(const gc::GC_CLICK_HUNTER& found) {
    const Look& look = ::look();
    const Point offset = offsetOf(look, found.hunterIndex);
    const Rect window = look.window(offset.y), inside = window.inflated(-look.frame, -look.frame);
    const std::string line = lineOf(found, look.size);
    const double width = TextUtils::createTextField(line, {.markup = true})->textWidth();
    // A line that wraps holds its widest word, which no line breaks inside, and a few words more.
    const double needed =
        look.acrossWindow ? 0 : std::min(width, std::max(widestWord(line, look.size), wrappedLetters * look.size));
    const Point at = placeOf(look, offset, window, inside, needed);
    MessageTipPanel::getInstance()->alert(line, at, MessageTipPanel::Centering::OnPoint, wrapOf(width, inside, at),
                                          inside);
}
