/*
 * Stacks two layers and, each time it is shown, hands them to Screens and opens the home view
 * where the device's look asks for it.
 */
#include "view/login/GameWorldScene.h"

#include "components/Pick.h"
#include "resource/popups/InfoMovie.h"
#include "shell/GameConfig.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"

void GameWorldScene::build() {
    faceLayer_ = add(make<Sprite>());
    panelLayer_ = add(make<Sprite>());
}

namespace {

struct Look {
    bool opensHome;  // the company map, as the scene shows
};
constexpr Look phoneLook{.opensHome = true};
constexpr Look ipadLook{.opensHome = true};
constexpr Look webLook{.opensHome = false};
const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

}  // namespace

void GameWorldScene::show() {
    // If Screens turns the layers down, the holder of InfoMovie stays as it was and nothing opens.
    if (!Screens::setLayers(faceLayer_, panelLayer_)) return;
    InfoMovie::holder = panelLayer_;
    if (look().opensHome) Doors::home();
}
