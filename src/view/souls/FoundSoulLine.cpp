#include "view/souls/FoundSoulLine.h"

#include <algorithm>
#include <string>

#include "lang/Texts.h"
#include "net/message/s2c/HuntGCMessage.h"
#include "platform/Numbers.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "utils/StringUtil.h"
#include "utils/TextUtils.h"
#include "view/common/prompts/TipPanels.h"

namespace {

struct Look {
    int size;
    Point first;  // on the stage, for the first hunter
    Point pitch;  // from a hunter to the next, on the phone's canvas
    MessageTipPanel::Centering centering;
};

// Centred across the phone's stage, level with the hunter on "android"; centred on the hunter's column of the tablet's
// stage, over the bottom of the hunted souls.
const Look androidLook{
    .size = 32, .first = {0, 171}, .pitch = {0, 125}, .centering = MessageTipPanel::Centering::OnStage};
const Look iphoneLook{.size = 32, .first = {0, 181}, .pitch = {}, .centering = MessageTipPanel::Centering::OnStage};
const Look ipadLook{
    .size = 16, .first = {283, 306}, .pitch = {110, 0}, .centering = MessageTipPanel::Centering::OnPoint};
const Look webLook{
    .size = 16, .first = {283, 221}, .pitch = {110, 0}, .centering = MessageTipPanel::Centering::OnPoint};
const Look& look() {
    using namespace GameConfig;
    return isIphone() ? iphoneLook : isPhone() ? androidLook : isIpad() ? ipadLook : webLook;
}

Point placeOf(const Look& look, int hunter) {
    const double scale = GameConfig::layoutScale();
    return {double(toInt(look.first.x + hunter * look.pitch.x * scale)),
            double(toInt(look.first.y + hunter * look.pitch.y * scale))};
}

constexpr int smallestSize = 12;
constexpr double edge = 6;  // of the outline, on each side

std::string lineOf(const gc::GC_CLICK_HUNTER& found, int size) {
    const std::string name = StringUtil::getMingGeQualityName(found.soulQuality, escapeMarkup(found.soulName), size);
    const std::string opened =
        found.openedHunter.empty() ? "”" : tr(5731) + escapeMarkup(found.openedHunter);           // and unlocked
    return "<font size ='" + std::to_string(size) + "'>" + tr(5721) + name + opened + "</font>";  // Got
}

/// The line's own size, or a smaller one that keeps long names on the stage.
int sizeOnStage(const gc::GC_CLICK_HUNTER& found, const Look& look, Point at) {
    const double stage = StageManager::stageWidth();
    const double room = (look.centering == MessageTipPanel::Centering::OnStage
                             ? stage / GameConfig::layoutScale()
                             : 2 * std::clamp(std::min(at.x, stage - at.x), 0.0, stage)) -
                        2 * edge;
    const double width = TextUtils::createTextField(lineOf(found, look.size), {.markup = true})->textWidth();
    if (width <= room) return look.size;
    return std::max(smallestSize, toInt(look.size * room / width));
}

}  // namespace

void FoundSoulLine::show(const gc::GC_CLICK_HUNTER& found) {
    const Look& look = ::look();
    const Point at = placeOf(look, found.hunterIndex);
    MessageTipPanel::getInstance()->alert(lineOf(found, sizeOnStage(found, look, at)), at, look.centering);
}
