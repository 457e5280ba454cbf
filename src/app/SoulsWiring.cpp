#include "app/Feature.h"
#include "handler/HuntHandler.h"
#include "model/ModelWriter.h"
#include "model/ShangHunModelLocator.h"
#include "net/message/c2s/HuntCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/events/SoulsEvents.h"
#include "view/common/frame/MaskLoading.h"
#include "view/contracts/IShanghunPanel.h"
#include "view/souls/HuntItemFace.h"
#include "view/souls/ShangHunChangeFace.h"
#include "view/souls/ShangHunFace.h"
#include "view/souls/WebHuntItemPanel.h"
#include "view/souls/WebShangHunChange.h"
#include "view/souls/WebShanghunPanel.h"

// The business souls: their screen, the hunt and the exchange, and the link codes that lead into them.

namespace {

using GameConfig::isPhone;

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.pair<ShangHunFace, WebShanghunPanel>(FaceType::FACE_SHANGHUN, PANEL_SHANGHUN);
    add.pair<HuntItemFace, WebHuntItemPanel>(FaceType::FACE_HUNTITEM, PANEL_HUNTITEM);
    add.pair<ShangHunChangeFace, WebShangHunChange>(FaceType::FACE_SHANG_HUN_CHANGE, PANEL_SHANG_HUN_CHANGE);
}

void addMessages(const MessageRows& add) { add.family<HuntGCMessage, HuntHandler>(); }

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
                        .screens = &addScreens,
                        .messages = &addMessages,
                        .links = links,
                        .forgetRole =
                            [](bool anotherRole) {
                                ShangHunModelLocator::edit(ModelWriter())->clear();
                                if (anotherRole) ShangHunModelLocator::edit(ModelWriter())->forgetHebingState();
                            },
                    }};

}  // namespace
