#include "view/common/prompts/PromptInfo.h"

#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "view/common/prompts/TipPanels.h"
#include "view/contracts/INoticeTicker.h"

namespace PromptInfo {
namespace {

Ref<INoticeTicker>& ticker = *new Ref<INoticeTicker>;  // kept as long as the process

Point tickerPlace() {
    const double scale = GameConfig::layoutScale();
    return GameConfig::isPhone() ? Point{(StageManager::stageWidth() - 640 * scale) / 2, 224 * scale} : Point{230, 70};
}

}  // namespace

void showContent(const std::string& markup, int seconds, double width) {
    AutoTipPanel::getInstance()->alert(markup, seconds, width);
}

void showSystemMessage(const std::string& markup, int priority) {
    if (tutorialRunning()) return;
    if (!ticker && makeTicker) ticker = holder->add(makeTicker(), tickerPlace());
    if (ticker) ticker->addInfo(markup, priority);
}

void hideSystemMessage() {
    if (ticker) ticker->close();
}

void reopenSystemMsg() {
    if (ticker) ticker->reshow();
}

}  // namespace PromptInfo
