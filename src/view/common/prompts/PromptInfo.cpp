#include "view/common/prompts/PromptInfo.h"

#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "view/common/prompts/TipPanels.h"
#include "view/contracts/INoticeTicker.h"

namespace PromptInfo {
namespace {

Ref<INoticeTicker>& ticker = *new Ref<INoticeTicker>;  // kept as long as the process

// The ticker runs over every screen and its windows. Its strip lets a touch through to what lies beneath: only its
// links and its close button take one.
constexpr double phoneTickerTop = 224;  // design units
constexpr Point tabletTickerPlace{230, 70};

Point phonePlace() {
    return {(StageManager::stageWidth() - 640 * deviceLook().widthScale()) / 2,
            phoneTickerTop * deviceLook().heightScale()};
}
Point tabletPlace() { return tabletTickerPlace; }

struct Look {
    Point (*tickerPlace)();  // in the stage
};
constexpr Look phoneLook{.tickerPlace = &phonePlace};
constexpr Look tabletLook{.tickerPlace = &tabletPlace};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void showContent(const std::string& markup, int seconds, double width, std::optional<Point> centre) {
    AutoTipPanel::getInstance()->alert(markup, seconds, width, centre);
}

void showSystemMessage(const std::string& markup, int priority) {
    if (tutorialRunning()) return;
    if (!ticker && makeTicker && holder) {
        ticker = holder->add(makeTicker(), look().tickerPlace());
    }
    if (ticker) ticker->addInfo(markup, priority);
}

void hideSystemMessage() {
    if (ticker) ticker->close();
}

void reopenSystemMsg() {
    if (ticker) ticker->reshow();
}

}  // namespace PromptInfo
