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
    Point (*at)(int hunter);  // on the stage
    MessageTipPanel::Centering centering;
};

/// Centred across the stage, level with the hunter.
Point phoneAt(int hunter) {
    constexpr double iphoneY = 181, firstY = 171, pitch = 125;
    return {0, GameConfig::isIphone() ? iphoneY : double(toInt(firstY + hunter * pitch * GameConfig::width_Efficient))};
}

/// Centred on the hunter's column, over the bottom of the hunted souls.
Point tabletAt(int hunter) {
    constexpr double firstX = 283, pitch = 110, ipadY = 306, webY = 221;
    return {firstX + hunter * pitch, GameConfig::isIpad() ? ipadY : webY};
}

const Look phoneLook{.size = 32, .at = &phoneAt, .centering = MessageTipPanel::Centering::OnStage};
const Look tabletLook{.size = 16, .at = &tabletAt, .centering = MessageTipPanel::Centering::OnPoint};
const Look& look() { return GameConfig::isPhone() ? phoneLook : tabletLook; }

constexpr int smallestSize = 12;
constexpr double edge = 6;  // of the outline, on each side

std::string lineOf(const gc::GC_CLICK_HUNTER& found, int size) {
    const std::string name = StringUtil::getMingGeQualityName(found.soulQuality, escapeMarkup(found.soulName), size);
    const std::string opened =
        found.openedHunter.empty() ? "”" : tr(5731) + escapeMarkup(found.openedHunter);  // and unlocked
    return "<font size ='" + std::to_string(size) + tr(5721) + name + opened + "</font>";  // Got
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
    return std::max(smallestSize, int(look.size * room / width));
}

}  // namespace

void FoundSoulLine::show(const gc::GC_CLICK_HUNTER& found) {
    const Look& look = ::look();
    const Point at = look.at(found.hunterIndex);
    MessageTipPanel::getInstance()->alert(lineOf(found, sizeOnStage(found, look, at)), at, look.centering);
}
