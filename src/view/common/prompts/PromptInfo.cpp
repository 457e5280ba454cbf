#include "view/common/prompts/PromptInfo.h"

#include <algorithm>

#include "components/Pick.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/prompts/TipPanels.h"
#include "view/contracts/INoticeTicker.h"

namespace PromptInfo {
namespace {

Ref<INoticeTicker>& ticker = *new Ref<INoticeTicker>;  // kept as long as the process
Ref<Sprite>& tickerLayer = *new Ref<Sprite>;  // shows or hides the ticker without touching its own closed state

// The ticker runs over the home, so it keeps to a band that holds no control of the home or of a window. On the
// phone that is the strip just above the buttons of the home's lower bar (they stand 110 design units high), clear of
// the bottom edge of the 660-high windows even at 640 x 960; on the iPad it is right of the HUD's corner panel, under
// the rows of function and reward buttons and the battle's heading. The web has no HUD and a stage of the window's
// height, on which a tall window's title bar reaches that band: there the ticker runs along the top edge, centred.
constexpr double phoneTickerRise = 154;  // design units from the bottom to the top of the 40-high strip
constexpr Point tabletTickerPlace{380, 88};
constexpr double webTickerTop = 4;
constexpr double tabletStripLeft = 30, tabletStripWidth = 490;  // the strip within the ticker
constexpr double tabletRowsGap = 5;
double tabletRowsBottom = 0;  // in the stage

Point aboveLowerBar() {
    const double scale = GameConfig::layoutScale();
    return {(StageManager::stageWidth() - 640 * scale) / 2, StageManager::stageHeight() - phoneTickerRise * scale};
}
Point rightOfCorner() { return {tabletTickerPlace.x, std::max(tabletTickerPlace.y, tabletRowsBottom + tabletRowsGap)}; }
Point alongTop() { return {(StageManager::stageWidth() - tabletStripWidth) / 2 - tabletStripLeft, webTickerTop}; }

struct Look {
    Point (*tickerPlace)();  // in the stage
};
constexpr Look phoneLook{.tickerPlace = &aboveLowerBar};
constexpr Look ipadLook{.tickerPlace = &rightOfCorner};
constexpr Look webLook{.tickerPlace = &alongTop};
const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

// Every face but the home fills the screen with its own controls and headings (the tablet's maps too), so the ticker
// runs over the home and its windows alone. It goes on scrolling while it is hidden.
void followFace(FaceType face) { tickerLayer->setVisible(face == FaceType::FACE_SubCompanyMap); }

}  // namespace

void showContent(const std::string& markup, int seconds, double width, std::optional<Point> centre) {
    AutoTipPanel::getInstance()->alert(markup, seconds, width, centre);
}

void showSystemMessage(const std::string& markup, int priority) {
    if (tutorialRunning()) return;
    if (!ticker && makeTicker) {
        tickerLayer = make<Sprite>();
        tickerLayer->setPosition(look().tickerPlace());
        tickerLayer->setTouchable(false);
        ticker = tickerLayer->add(makeTicker());
        followFace(FaceManager::getInstance()->currentShowFaceType());
        FaceManager::getInstance()->switched.connect(forever, &followFace);
    }
    if (!ticker) return;
    // Under the windows, whose dimming darkens it with the home and which cover it; the game world's layer of windows
    // is made again for each role.
    Sprite* windows = BasePanel::holder ? BasePanel::holder.get() : holder.get();
    if (windows && tickerLayer->parent() != windows) windows->addChildAt(tickerLayer, 0);
    ticker->addInfo(markup, priority);
}

void hideSystemMessage() {
    if (ticker) ticker->close();
}

void reopenSystemMsg() {
    if (ticker) ticker->reshow();
}

void keepTickerBelow(double stageY) {
    tabletRowsBottom = stageY;
    if (tickerLayer) tickerLayer->setPosition(look().tickerPlace());
}

}  // namespace PromptInfo
