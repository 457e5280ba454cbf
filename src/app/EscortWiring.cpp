#include "app/Feature.h"
#include "handler/EscortHandler.h"
#include "model/HuHangModelLocator.h"
#include "net/message/c2s/EscortCGMessage.h"
#include "shell/constants/BattleType.h"
#include "view/escort/HuHangFace.h"
#include "view/escort/HuHangPanel.h"

namespace {

/// Every way into the lane clears the speed-up flag first, or the answer would not bring the lane up.
void enterEscort(const LinkManager::Arguments& = {}) {
    HuHangModelLocator::getInstance()->chooseSpeedUp(false);
    EscortCGMessage::CG_ENTER_ESCORT_SCENE();
}

void prepareEscort(const LinkManager::Arguments&) {
    enterEscort();
    EscortCGMessage::CG_REQUEST_ESCORT_DIALOG();
}

constexpr LinkManager::Row links[] = {
    {29, &prepareEscort}, {46, &prepareEscort}, {35, &enterEscort}, {44, &enterEscort}, {45, &enterEscort},
};

constexpr BattleReturns::Row returns[] = {
    {BattleType::HUSONG,
     [] {
         enterEscort();
         BattleReturns::showFace(FaceType::FACE_HUHANG);
     }},
};

const Feature escort{"escort",
                     {
                         .screens =
                             [](const ScreenRows& add) {
                                 add.face<HuHangFace, WebHuHangFace>(FaceType::FACE_HUHANG);
                                 add.panel<HuHangPanel, WebHuHangPanel>(PanelType::PANEL_HUHANG);
                             },
                         .messages = [](const MessageRows& add) { add.family<EscortGCMessage, EscortHandler>(); },
                         .links = links,
                         .battleReturns = returns,
                     }};

}  // namespace
