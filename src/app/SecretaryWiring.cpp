#include "app/Feature.h"
#include "components/Button.h"
#include "components/Pick.h"
#include "components/SecretaryImageItem.h"
#include "handler/SecretaryHandler.h"
#include "model/ModelWriter.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/c2s/HeritageCGMessage.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/items/ItemPage.h"
#include "view/common/links/Doors.h"
#include "view/contracts/SecretaryScreens.h"
#include "view/contracts/StaffScreens.h"
#include "view/secretary/SecretaryFirePanel.h"
#include "view/secretary/SecretaryHireInfo.h"
#include "view/secretary/SecretaryHirePanel.h"
#include "view/secretary/SecretaryInfoFace.h"
#include "view/secretary/SecretaryListInfo.h"
#include "view/secretary/SecretaryPanel.h"
#include "view/secretary/WebSecretaryHireBar.h"
#include "view/secretary/WebSecretaryInfo.h"

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.panel<SecretaryPanel, WebSecretaryPanel>(PANEL_SECRETARY);
    add.face<SecretaryInfoFace, void>(FaceType::FACE_SECRETARY_INFO);
    add.prompt<SecretaryHirePanel, WebSecretaryHirePanel>(PANEL_SECRETARY_HIRE);
    add.prompt<SecretaryFirePanel, WebSecretaryFirePanel>(PANEL_SECRETARY_FIRE);
}

constexpr Door doors[] = {
    Doors::named<SecretaryDoor, SecretaryDoor::Way::AsHeld>(),
    Doors::named<SecretaryDetailsDoor>(),
};

void addAnchors() {
    anchor<SecretaryPanel>("SecretaryPanel");
    anchor<WebSecretaryPanel>("WebSecretaryPanel");
    anchor<SecretaryListInfo>("SecretaryListInfo").member("firstItem", &SecretaryRows::firstItem);
    anchor<SecretaryHireInfo>("SecretaryHireInfo")
        .member("firstItem", &SecretaryRows::firstItem)
        .member("hireBtn", &SecretaryHireInfo::hireBtn);
    anchor<WebSecretaryHireInfo>("WebSecretaryHireInfo").member("firstItem", &SecretaryRows::firstItem);
    anchor<WebSecretaryHireBar>("WebSecretaryHireBar").member("hireBtn", &WebSecretaryHireBar::hireBtn);
    anchor<SecretaryHirePanel>("SecretaryHirePanel").member("hireButton", &PromptPanel::okButton);
    anchor<WebSecretaryHirePanel>("WebSecretaryHirePanel").member("hireButton", &PromptPanel::okButton);
    anchor<SecretaryInfoFace>("SecretaryInfoFace")
        .member("trainBtn", &SecretaryInfoFace::trainBtn)
        .member("equipItemGrids", &SecretaryInfoFace::equipItemGrids)
        .member("bagItemGrids", &SecretaryInfoFace::bagItemGrids);
    anchor<WebSecretaryInfo>("WebSecretaryInfo")
        .member("trainBtn", &SecretarySheet::trainBtn)
        .member("equipItemGrids", &SecretarySheet::equipItemGrids);
}

using namespace MainFuncButtonType;

/// The HUD's hire button turns the phone's window to its hiring window, the tablet's to its hire page; the tablet's
/// window shows the chosen secretary's details at every other opening. The tablet's list link (16) asks for the
/// tutorial, and its link to the list (51) shows what the window holds.
struct Look {
    void (*hireFromButton)(ISecretaryPanel& panel);
    void (*refresh)(ISecretaryPanel& panel);
    int listTabGuide;
    SecretaryDoor::Way listLink;
    bool equipsOnDetails;  // equipment is put on in the first secretary's details face, rather than in the list
};
constexpr Look phoneLook{.hireFromButton = [](ISecretaryPanel& panel) { panel.showHirePanel(); },
                         .refresh = [](ISecretaryPanel&) {},
                         .listTabGuide = 0,
                         .listLink = SecretaryDoor::Way::List,
                         .equipsOnDetails = true};
constexpr Look tabletLook{.hireFromButton = [](ISecretaryPanel& panel) { panel.showMsgPanel(StaffPage::Hire); },
                          .refresh = [](ISecretaryPanel& panel) { panel.refreshSecretaryData(); },
                          .listTabGuide = SECRETARY,
                          .listLink = SecretaryDoor::Way::ListAsHeld,
                          .equipsOnDetails = false};

const Look& look() { return pickByTree(phoneLook, tabletLook); }

/// Equipment is put on where the secretaries are: on the phone in the first one's details, over whatever window shows;
/// a phone without any of them shows their empty list. Whether it did.
bool showFirstToEquip() {
    const auto first = SecretaryModelLocator::getInstance()->getSecretaryData(0);
    if (!look().equipsOnDetails || !first) return false;
    PanelManager::getInstance()->closeCurrentPanel();
    if (const auto face = Doors::shown<SecretaryDetailsDoor, ISecretaryScreen>(SecretaryDetailsDoor::Way::WithHeritage,
                                                                               {.move = Opening::Move::JumpOn}))
        face->setData(*first);
    return true;
}

}  // namespace

/// The phone's details face; the screen that shows it hands it its secretary.
void SecretaryDetailsDoor::open(Way asked, const Opening& opening) {
    enter(opening, [asked, &opening](const Doorway& way) {
        way.move(FaceType::FACE_SECRETARY_INFO, opening);
        if (asked == Way::WithHeritage) HeritageCGMessage::CG_HERITAGE_BUTTON();
    });
}

/// Then, unless the window is shown as it holds it, asks for the heritage's state: a HUD button before its tutorial,
/// every other way after the opening's.
void SecretaryDoor::open(Way page, const Opening& opening) {
    using enum Way;
    if (page == ToEquip) {
        if (showFirstToEquip()) return;
        page = List;
    }
    const bool fromHud = page == ListFromHud || page == HireFromHud;
    enter(opening, [page, fromHud](const Doorway& way) {
        if (page == AsItWas || page == AsHeld || page == FromDetails)
            return void(way.showPanel(PanelType::PANEL_SECRETARY));
        const auto panel = way.showPanel<ISecretaryPanel>(PanelType::PANEL_SECRETARY);
        if (!panel) return;
        if (page == HireFromHud) {
            look().hireFromButton(*panel);
        } else {
            panel->showMsgPanel(page == Hire ? StaffPage::Hire : StaffPage::List);
            if (page != FromHeritage) look().refresh(*panel);
        }
        if (fromHud) HeritageCGMessage::CG_HERITAGE_BUTTON();
    });
    if (!fromHud && page != AsHeld && page != ListAsHeld && page != FromDetails)
        HeritageCGMessage::CG_HERITAGE_BUTTON();
}

namespace {

constexpr FunctionRow functions[] = {
    {.bar = Bar::Lower,
     .id = SECRETARY,
     .index = 7,
     .phoneSkin = "ipadMainsceneSecretary",
     .tabletSkin = "webMainsceneSecretary",
     .traits = FunctionRow::guide,
     .open = [](const Opening& opening) { SecretaryDoor::open(SecretaryDoor::Way::ListFromHud, opening); }},
    {.bar = Bar::Lower,
     .id = SECRETARY_HIRE,
     .index = 23,
     .phoneSkin = "ipadMainSceneSecretaryHire",
     .tabletSkin = "webMainSceneSecretaryHire",
     .traits = FunctionRow::guide,
     .open = [](const Opening& opening) { SecretaryDoor::open(SecretaryDoor::Way::HireFromHud, opening); }},
};

constexpr LinkManager::Row links[] = {
    {.code = 15, .follow = [](const LinkManager::Arguments&) { SecretaryDoor::open(SecretaryDoor::Way::Hire); }},
    {.code = 16,
     .follow =
         [](const LinkManager::Arguments&) {
             SecretaryDoor::open(SecretaryDoor::Way::List, {.guide = look().listTabGuide});
         }},
    {.code = 51, .follow = [](const LinkManager::Arguments&) { SecretaryDoor::open(look().listLink); }},
};

const Feature secretary{
    "secretary",
    {
        .screens = &addScreens,
        .doors = doors,
        .functions = functions,
        .anchors = &addAnchors,
        .messages = [](const MessageRows& add) { add.family<SecretaryGCMessage, SecretaryHandler>(); },
        .links = links,
        .forgetRole = [](bool) { SecretaryModelLocator::edit(ModelWriter())->clear(); },
    }};

}  // namespace
