/*
 * Hosts a dice table in two kinds of screen, a full face and a window, and drives it only through
 * greet, roll and reset. The subclass supplies the table through makeTable during init, and it
 * stays for later shows. The face also ties shaking to its visible time: started in afterShow,
 * closed in didLeave.
 */
#include "view/dice/DiceScreens.h"

#include <algorithm>

#include "components/Button.h"
#include "components/Pictures.h"
#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "utils/MobileShake.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/dice/DiceTable.h"

namespace {

constexpr const char* phoneBackground = "treasureFaceBg";
constexpr const char* tabletFrame = "web569_417PanelBg";

}  // namespace

void DiceFace::initFace() {
    background_ = add(make<Bitmap>());
    showBackBtn({this, [](Button*) { Doors::home(); }})->setPosition(20, 20);
    table_ = add(makeTable());
    GameConfig::resetRect(this);
}

void DiceFace::afterShow() {
    background_->setImage(EmbedResource::getEmbedResource(phoneBackground));
    // Fills the stage in layout units but never drops below 960: a stage height of 2400 at scale 2
    // gives 1200, while 1600 gives 800 and so 960.
    background_->setSize(640, std::max(960.0, StageManager::stageHeight() / GameConfig::layoutScale()));
    table_->greet();
    MobileShake::getInstance()->startShake({this, [this] { table_->roll(); }});
    BaseFace::afterShow();
}

void DiceFace::didLeave() {
    // The bitmap lets go of the picture before its resource is disposed; afterShow fetches it
    // again.
    background_->setImage(nullptr);
    EmbedResource::disposeResource(phoneBackground);
    table_->reset();
    MobileShake::getInstance()->closeShake();
}

void DicePanel::initPanel() {
    initBackground(tabletFrame);
    setTitle(title());
    showCloseBtn();
    addPicture(this, "webTreasurePanelBg", {10, 40});
    table_ = add(makeTable());
}

void DicePanel::willShow() {
    initBackground(tabletFrame);
    if (greets_) table_->greet();
}

void DicePanel::didClose() { table_->reset(); }
