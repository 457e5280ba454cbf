#include "app/FrameWiring.h"

#include "app/CommandCtroler.h"
#include "app/GameHelper.h"
#include "app/brevo_as_android.h"
#include "net/MessageManager.h"
#include "platform/display/Stage.h"
#include "resource/UnitManager.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/prompts/TipPanels.h"

namespace {

UnitManager::Scene shownScene() {
    switch (FaceManager::getInstance()->currentShowFaceType()) {
        using enum FaceType;
        case FACE_SubCompanyMap: return UnitManager::Scene::CompanyMap;
        case FACE_MISSION_MAP:
        case FACE_JINGYINGMAP:
        case FACE_CHUANG_GUAN:
        case FACE_BATTLE:
        case FACE_GROUP_BATTLE:
        case FACE_3V3_IN: return UnitManager::Scene::Figures;
        default: return UnitManager::Scene::Still;
    }
}

}  // namespace

void connectScreenFrame(brevo_as_android& application) {
    AutoTipPanel::holder = application.tipContainer;
    MessageTipPanel::holder = PromptInfo::holder = application.info;
    MaskLoading::holder = application.maskHolder;

    UnitManager::getInstance()->shownScene = {forever, &shownScene};
    BaseFace::arrived.connect(forever, [] { GameHelper::getInstance()->menusDismissed.emit(); });
    Stage::instance()->deactivated.connect(forever, &MaskLoading::closeAllShow);
    CommandCtroler::hideLoginProgress = {forever, [] { MaskLoading::hide(MaskLoadingType::LOGIN_PROGRESS); }};

    MessageManager* connection = MessageManager::getInstance();
    connection->promptWanted.connect(forever, [](const std::string& text) { PromptInfo::showContent(text); });
    connection->waitMaskWanted.connect(forever, [] { MaskLoading::show(MaskLoadingType::LOSSCONNECT_WAIT); });
    connection->connectionLost.connect(forever, &MaskLoading::closeAllShow);
}
