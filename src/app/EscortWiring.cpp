#include "app/Feature.h"
#include "model/HuHangModelLocator.h"
#include "net/message/c2s/EscortCGMessage.h"
#include "shell/constants/BattleType.h"

// The escort's link codes; its screens come with their feature.

namespace {

void enterEscort(const LinkManager::Arguments& = {}) {
    HuHangModelLocator::getInstance()->isInSpeed = false;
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
         EscortCGMessage::CG_ENTER_ESCORT_SCENE();
         BattleReturns::showFace(FaceType::FACE_HUHANG);
     }},
};

const Feature escort{"escort", {.links = links, .battleReturns = returns}};

}  // namespace
