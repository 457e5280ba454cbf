#include "view/souls/FoundSoulLine.h"

#include <string>

#include "lang/Texts.h"
#include "net/message/s2c/HuntGCMessage.h"
#include "platform/Numbers.h"
#include "platform/text/Markup.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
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

}  // namespace

void FoundSoulLine::show(const gc::GC_CLICK_HUNTER& found) {
    const Look& look = ::look();
    const std::string size = std::to_string(look.size);
    const std::string name = StringUtil::getMingGeQualityName(found.soulQuality, escapeMarkup(found.soulName), look.size);
    const std::string opened =
        found.openedHunter.empty() ? "”" : tr(5731) + escapeMarkup(found.openedHunter);  // and unlocked
    const std::string line = "<font size ='" + size + tr(5721) + name + opened + "</font>";  // Got
    MessageTipPanel::getInstance()->alert(line, look.at(found.hunterIndex), look.centering);
}
