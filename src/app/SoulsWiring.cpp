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

constexpr Door doors[] = {Doors::named<SoulsDoor>(), Doors::named<HuntDoor>()};

/// The phone's face of the souls shows the busy mask while it waits for them, where the way in asks for it, and its
/// way back from the hunt only slides it in. The phone's hunt is a face that asks for the hunt as it comes in and goes
/// back to the souls; the tablet's window is asked for on the way in. Code 28 leads the phone to the souls, the tablet
/// to the hunt.
struct Look {
    const MaskKey* busy;
    void (*backToSouls)(const Doorway& way);
    void (*enterHunt)(const Doorway& way);
    void (*backToHunt)(const Doorway& way);
    void (*code28)();
};
void slideToHunt(const Doorway& way, Opening::Move move) {
    way.move(FaceType::FACE_HUNTITEM, {.move = move, .backTo = FaceType::FACE_SHANGHUN});
}
void showSouls(const Doorway& way) {
    if (const auto panel = way.open<IShanghunPanel>(PanelType::PANEL_SHANGHUN)) panel->afterShow();
}
constexpr Look phoneLook{
    .busy = &MaskLoadingType::SHANGHUN_FACE_INFO,
    .backToSouls = [](const Doorway& way) { way.move(FaceType::FACE_SHANGHUN, {.move = Opening::Move::SlideBack}); },
    .enterHunt = [](const Doorway& way) { slideToHunt(way, Opening::Move::SlideOn); },
    .backToHunt = [](const Doorway& way) { slideToHunt(way, Opening::Move::SlideBack); },
    .code28 = [] { SoulsDoor::open(SoulsDoor::Way::Enter); },
};
constexpr Look tabletLook{
    .busy = nullptr,
    .backToSouls = &showSouls,
    .enterHunt =
        [](const Doorway& way) {
            HuntCGMessage::CG_OPEN_HUNT();
            way.showPanel(PanelType::PANEL_HUNTITEM);
        },
    .backToHunt = [](const Doorway& way) { way.showPanel(PanelType::PANEL_HUNTITEM); },
    .code28 = [] { HuntDoor::open(HuntDoor::Way::Enter); },
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void SoulsDoor::open(Way how, const Opening& opening) {
    enter(opening, [how](const Doorway& way) {
        if (how == Way::Back) return look().backToSouls(way);
        if (how == Way::EnterBusy && look().busy) MaskLoading::show(*look().busy);
        showSouls(way);
    });
}

void HuntDoor::open(Way how, const Opening& opening) {
    enter(opening, [how](const Doorway& way) {
        if (how == Way::Back) return look().backToHunt(way);
        if (how == Way::Answered) return void(way.open(PanelType::PANEL_HUNTITEM, {.backTo = FaceType::FACE_SHANGHUN}));
        if (how == Way::EnterBusy) MaskLoading::show(MaskLoadingType::MINGGE_HUNT_FACE);
        look().enterHunt(way);
    });
}

namespace {

constexpr FunctionRow functions[] = {
    {.bar = Bar::Lower,
     .id = MainFuncButtonType::SHANGHUN,
     .index = 12,
     .phoneSkin = "ipadMainsceneShangHun",
     .tabletSkin = "webMainsceneShangHun",
     .traits = FunctionRow::guide,
     .open = [](const Opening& opening) { SoulsDoor::open(SoulsDoor::Way::EnterBusy, opening); }},
};

constexpr LinkManager::Row links[] = {
    {.code = 21, .follow = [](const LinkManager::Arguments&) { HuntDoor::open(HuntDoor::Way::EnterBusy); }},
    {.code = 28, .follow = [](const LinkManager::Arguments&) { look().code28(); }},
    {.code = 42, .follow = [](const LinkManager::Arguments&) { SoulsDoor::open(SoulsDoor::Way::Enter); }},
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
