#include "app/Feature.h"
#include "handler/ArrayHandler.h"
#include "net/MessageType.h"
#include "net/message/c2s/ArrayCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/FormationEvents.h"
#include "view/common/frame/MaskLoading.h"
#include "view/formation/BuzhenFace.h"
#include "view/formation/BuzhenSecretaryItemGrid.h"
#include "view/formation/WebBuzhenPanel.h"
#include "view/formation/ZhenxingItemGrid.h"
#include "view/formation/ZhenxingUpgradePanel.h"

namespace {

void openFormation(const LinkManager::Arguments&) {
    if (GameConfig::isPhone()) return LinkManager::slideTo(FaceType::FACE_BUZHEN);
    ArrayCGMessage::CG_SHOW_ARRAY_PANEL(0);
    MaskLoading::awaitReply(MaskLoadingType::BUZHEN_INIT_DATA_PROGRESS, {MessageType::GC_SHOW_ARRAY_PANEL});
    LinkManager::open(PanelType::PANEL_BUZHEN);
    LinkManager::checkGuide(MainFuncButtonType::BUZHEN);
}

constexpr LinkManager::Row links[] = {{18, &openFormation}};

void addScreens(const ScreenRows& add) {
    add.face<BuzhenFace, void>(FaceType::FACE_BUZHEN);
    add.panel<void, WebBuzhenPanel>(PanelType::PANEL_BUZHEN);
    add.prompt<ZhenxingUpgradePanel, WebZhenxingUpgradePanel>(PanelType::PANEL_ZHENXING_UPGRADE);
}

void addAnchors() {
    anchor<BuzhenFace>("BuzhenFace")
        .member("firstEmptyItem", &BuzhenFace::firstEmptyItem)
        .member("firstFreeSecretary", &BuzhenFace::firstFreeSecretary)
        .member("isShow", &BuzhenFace::isShow);
}

const Feature formation{"formation",
                        {
                            .screens = &addScreens,
                            .anchors = &addAnchors,
                            .messages = [](const MessageRows& add) { add.family<ArrayGCMessage, ArrayHandler>(); },
                            .links = links,
                        }};

}  // namespace
