#include "app/Feature.h"
#include "net/MessageType.h"
#include "net/message/c2s/ArrayCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/FormationEvents.h"
#include "view/common/frame/MaskLoading.h"

// The formation's link code; its screens come with their feature.

namespace {

void openFormation(const LinkManager::Arguments&) {
    if (GameConfig::isPhone()) return LinkManager::slideTo(FaceType::FACE_BUZHEN);
    ArrayCGMessage::CG_SHOW_ARRAY_PANEL(0);
    MaskLoading::awaitReply(MaskLoadingType::BUZHEN_INIT_DATA_PROGRESS, {MessageType::GC_SHOW_ARRAY_PANEL});
    LinkManager::open(PanelType::PANEL_BUZHEN);
    LinkManager::checkGuide(MainFuncButtonType::BUZHEN);
}

constexpr LinkManager::Row links[] = {{18, &openFormation}};

const Feature formation{"formation", {.links = links}};

}  // namespace
