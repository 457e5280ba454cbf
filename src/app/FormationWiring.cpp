/*
 * Registers the formation's screen, upgrade prompt, door, HUD button, link code, guide anchors and
 * messages as the program loads. The button and the link both lead to the door of PANEL_BUZHEN, so
 * `openFormation` is where the data is asked for and the screen opened. What differs between phone
 * and tablet sits in the two `Look` values.
 */
#include "app/Feature.h"
#include "components/Pick.h"
#include "handler/ArrayHandler.h"
#include "net/MessageType.h"
#include "net/message/c2s/ArrayCGMessage.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/FormationEvents.h"
#include "view/common/frame/MaskLoading.h"
#include "view/formation/BuzhenFace.h"
#include "view/formation/BuzhenSecretaryItemGrid.h"
#include "view/formation/WebBuzhenPanel.h"
#include "view/formation/ZhenxingItemGrid.h"
#include "view/formation/ZhenxingUpgradePanel.h"

namespace {

using namespace MainFuncButtonType;

/// The phone's face gets its data as it comes in; the tablet's window asks for it first, under the busy mask. The
/// tablet's link asks for the formation's tutorial.
struct Look {
    void (*ask)();
    int linkGuide;
};
void askForFormation() {
    ArrayCGMessage::CG_SHOW_ARRAY_PANEL(0);
    // The mask names the reply that it waits for; a change of the request above to one with
    // another answer must change this type too.
    MaskLoading::awaitReply(MaskLoadingType::BUZHEN_INIT_DATA_PROGRESS, {MessageType::GC_SHOW_ARRAY_PANEL});
}
// An empty function and not null, since `openFormation` calls `ask` without a check.
constexpr Look phoneLook{.ask = [] {}, .linkGuide = 0};
constexpr Look tabletLook{.ask = &askForFormation, .linkGuide = BUZHEN};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

void openFormation(const Doorway& way, const Opening&) {
    // On the tablet the request and its mask go ahead of the window; on the phone this does
    // nothing.
    look().ask();
    way.open(PanelType::PANEL_BUZHEN);
}

void addScreens(const ScreenRows& add) {
    // The phone registers only the face and the tablet only the window, but the pairing lets the
    // door use the panel's key in both trees.
    add.pair<BuzhenFace, WebBuzhenPanel>(FaceType::FACE_BUZHEN, PanelType::PANEL_BUZHEN);
    add.prompt<ZhenxingUpgradePanel, WebZhenxingUpgradePanel>(PanelType::PANEL_ZHENXING_UPGRADE);
}
constexpr Door doors[] = {
    {.key = PanelType::PANEL_BUZHEN, .open = &openFormation},
};

constexpr FunctionRow functions[] = {
    {.bar = Bar::Lower,
     .id = BUZHEN,
     .index = 11,
     .phoneSkin = "ipadMainsceneBuZhen",
     .tabletSkin = "webMainsceneBuZhen",
     .traits = FunctionRow::guide,
     .open = &Doors::to<PanelType::PANEL_BUZHEN>},
};

// `look()` runs when the link is followed, not when the table is built: code 18 opens with guide 0
// on the phone and BUZHEN on the tablet.
constexpr LinkManager::Row links[] = {
    {.code = 18,
     .follow =
         [](const LinkManager::Arguments&) { Doors::open(PanelType::PANEL_BUZHEN, {.guide = look().linkGuide}); }},
};

void addAnchors() {
    // The strings are the names that a guide from the server uses, so renaming a C++ member must
    // leave them unchanged.
    anchor<BuzhenFace>("BuzhenFace")
        .member("firstEmptyItem", &BuzhenFace::firstEmptyItem)
        .member("firstFreeSecretary", &BuzhenFace::firstFreeSecretary)
        .member("isShow", &BuzhenFace::isShow);
}

const Feature formation{"formation",
                        {
                            .screens = &addScreens,
                            .doors = doors,
                            .functions = functions,
                            .anchors = &addAnchors,
                            .messages = [](const MessageRows& add) { add.family<ArrayGCMessage, ArrayHandler>(); },
                            .links = links,
                        }};

}  // namespace
