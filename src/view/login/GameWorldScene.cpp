#include "view/login/GameWorldScene.h"

#include "resource/popups/InfoMovie.h"
#include "shell/GameConfig.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"

void GameWorldScene::build() {
    faceLayer_ = add(make<Sprite>());
    panelLayer_ = add(make<Sprite>());
}

void GameWorldScene::show() {
    BaseFace::slipContainer = faceLayer_;
    BasePanel::holder = InfoMovie::holder = panelLayer_;
    if (!GameConfig::isWeb()) FaceManager::getInstance()->showFace(FaceType::FACE_SubCompanyMap, false, true);
}
