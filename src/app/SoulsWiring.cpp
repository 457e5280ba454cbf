#include "app/Feature.h"
#include "model/ShangHunModelLocator.h"
#include "net/message/c2s/HuntCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/events/SoulsEvents.h"
#include "view/common/frame/MaskLoading.h"
#include "view/contracts/IShanghunPanel.h"

// The link codes of the souls and their hunt; the screens come with their feature.

namespace {

using GameConfig::isPhone;

void openHunt() {
    HuntCGMessage::CG_OPEN_HUNT();
    LinkManager::open(PanelType::PANEL_HUNTITEM);
}

void openSouls(const LinkManager::Arguments& = {}) {
    if (isPhone()) return LinkManager::slideTo(FaceType::FACE_SHANGHUN);
    if (const auto panel = LinkManager::open<IShanghunPanel>(PanelType::PANEL_SHANGHUN)) panel->afterShow();
}

void openHuntFace(const LinkManager::Arguments&) {
    MaskLoading::show(MaskLoadingType::MINGGE_HUNT_FACE);
    isPhone() ? LinkManager::slideTo(FaceType::FACE_HUNTITEM, FaceType::FACE_SHANGHUN) : openHunt();
}

constexpr LinkManager::Row links[] = {
    {21, &openHuntFace},
    {28, [](const LinkManager::Arguments&) { isPhone() ? openSouls() : openHunt(); }},
    {42, &openSouls},
};

const Feature souls{"souls",
                    {
                        .links = links,
                        .forgetRole = [](bool) { ShangHunModelLocator::getInstance()->clear(); },
                    }};

}  // namespace
