#include "app/Feature.h"
#include "components/Pick.h"
#include "handler/HuntHandler.h"
#include "model/ModelWriter.h"
#include "model/ShangHunModelLocator.h"
#include "net/message/c2s/HuntCGMessage.h"
#include "shell/constants/MainFuncButtonType.h"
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

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.pair<ShangHunFace, WebShanghunPanel>(FaceType::FACE_SHANGHUN, PANEL_SHANGHUN);
    add.pair<HuntItemFace, WebHuntItemPanel>(FaceType::FACE_HUNTITEM, PANEL_HUNTITEM);
    add.pair<ShangHunChangeFace, WebShangHunChange>(FaceType::FACE_SHANG_HUN_CHANGE, PANEL_SHANG_HUN_CHANGE);
}

void addMessages(const MessageRows& add) { add.family<HuntGCMessage, HuntHandler>(); }

void openSouls(const Opening& opening);
constexpr Door doors[] = {{PanelType::PANEL_SHANGHUN, &openSouls}};

void openHunt() {
    HuntCGMessage::CG_OPEN_HUNT();
    LinkManager::open(PanelType::PANEL_HUNTITEM);
}

/// The phone's face of the souls shows the busy mask while it waits for them, where the way in asks for it; its
/// links lead to the hunt's face, which goes back to the souls, and code 28 to the souls. The tablet's lead to the
/// hunt's window, which asks for the hunt.
struct Look {
    const MaskKey* busy;
    void (*huntFromLink)();
    void (*code28)();
};
constexpr Look phoneLook{
    .busy = &MaskLoadingType::SHANGHUN_FACE_INFO,
    .huntFromLink = [] { LinkManager::slideTo(FaceType::FACE_HUNTITEM, FaceType::FACE_SHANGHUN); },
    .code28 = [] { Doors::openByLink(PanelType::PANEL_SHANGHUN, 28); },
};
constexpr Look tabletLook{.busy = nullptr, .huntFromLink = &openHunt, .code28 = &openHunt};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

void openSouls(const Opening& opening) {
    if (opening.mask == Opening::Mask::Busy && look().busy) MaskLoading::show(*look().busy);
    if (const auto panel = Screens::open<IShanghunPanel>(PanelType::PANEL_SHANGHUN)) panel->afterShow();
}

void openHuntFace(const LinkManager::Arguments&) {
    MaskLoading::show(MaskLoadingType::MINGGE_HUNT_FACE);
    look().huntFromLink();
}

constexpr FunctionRow functions[] = {
    {Bar::Lower,
     MainFuncButtonType::SHANGHUN,
     12,
     "ipadMainsceneShangHun",
     "webMainsceneShangHun",
     FunctionRow::guide,
     &openSouls,
     {.mask = Opening::Mask::Busy}},
};

constexpr LinkManager::Row links[] = {
    {21, &openHuntFace},
    {28, [](const LinkManager::Arguments&) { look().code28(); }},
    {42, &Doors::follow<PanelType::PANEL_SHANGHUN, 42>},
};

const Feature souls{"souls",
                    {
                        .screens = &addScreens,
                        .doors = doors,
                        .functions = functions,
                        .messages = &addMessages,
                        .links = links,
                        .forgetRole =
                            [](bool anotherRole) {
                                ShangHunModelLocator::edit(ModelWriter())->clear();
                                if (anotherRole) ShangHunModelLocator::edit(ModelWriter())->forgetHebingState();
                            },
                    }};

}  // namespace
