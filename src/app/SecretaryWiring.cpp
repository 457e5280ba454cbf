#include "app/Feature.h"
#include "components/Button.h"
#include "components/Pick.h"
#include "components/SecretaryImageItem.h"
#include "handler/SecretaryHandler.h"
#include "model/ModelWriter.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/c2s/HeritageCGMessage.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/common/items/ItemPage.h"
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
void openSecretaries(const Doorway& way, const Opening& opening, StaffPage page);
/// Every way to the secretaries asks for the heritage's state, unless the window holds it.
void askForHeritage(const Opening& opening) {
    if (opening.data == Opening::Data::Asked) HeritageCGMessage::CG_HERITAGE_BUTTON();
}

/// The phone's details face of a secretary: the bag's way to the secretaries, the sheet's bar and the training's way
/// back show it and ask for the heritage's buttons; the screen that shows it hands it its secretary. A way back by its
/// key shows it as it was.
void openSecretaryDetails(const Doorway& way, const Opening& opening) {
    way.move(FaceType::FACE_SECRETARY_INFO, opening);
    if (opening.by == Opening::By::Screen) HeritageCGMessage::CG_HERITAGE_BUTTON();
}

constexpr Door doors[] = {
    Doors::named<&openSecretaries>(secretaryDoor, &askForHeritage),
    {.key = FaceType::FACE_SECRETARY_INFO, .open = &openSecretaryDetails},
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
    Opening::Data listData;
};
constexpr Look phoneLook{.hireFromButton = [](ISecretaryPanel& panel) { panel.showHirePanel(); },
                         .refresh = [](ISecretaryPanel&) {},
                         .listTabGuide = 0,
                         .listData = Opening::Data::Asked};
constexpr Look tabletLook{.hireFromButton = [](ISecretaryPanel& panel) { panel.showMsgPanel(StaffPage::Hire); },
                          .refresh = [](ISecretaryPanel& panel) { panel.refreshSecretaryData(); },
                          .listTabGuide = SECRETARY,
                          .listData = Opening::Data::Held};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

/// At `page`; the server's answer and a screen that returns to the window show it as it was.
void openSecretaries(const Doorway& way, const Opening& opening, StaffPage page) {
    const bool asItWas = opening.by == Opening::By::Server || opening.by == Opening::By::Back;
    if (asItWas) {
        way.showPanel(PanelType::PANEL_SECRETARY);
    } else if (const auto panel = way.showPanel<ISecretaryPanel>(PanelType::PANEL_SECRETARY)) {
        if (page == StaffPage::Hire && opening.by == Opening::By::Button) {
            look().hireFromButton(*panel);
        } else {
            panel->showMsgPanel(page);
            look().refresh(*panel);
        }
    }
}

constexpr FunctionRow functions[] = {
    {.bar = Bar::Lower,
     .id = SECRETARY,
     .index = 7,
     .phoneSkin = "ipadMainsceneSecretary",
     .tabletSkin = "webMainsceneSecretary",
     .traits = FunctionRow::guide,
     .open = &Doors::to<secretaryDoor, StaffPage::List>},
    {.bar = Bar::Lower,
     .id = SECRETARY_HIRE,
     .index = 23,
     .phoneSkin = "ipadMainSceneSecretaryHire",
     .tabletSkin = "webMainSceneSecretaryHire",
     .traits = FunctionRow::guide,
     .open = &Doors::to<secretaryDoor, StaffPage::Hire>},
};

template <StaffPage page>
void openAt(const Opening& opening) {
    Doors::openByLink(secretaryDoor, page, opening);
}

constexpr LinkManager::Row links[] = {
    {.code = 15, .follow = [](const LinkManager::Arguments&) { openAt<StaffPage::Hire>({}); }},
    {.code = 16,
     .follow = [](const LinkManager::Arguments&) { openAt<StaffPage::List>({.guide = look().listTabGuide}); }},
    {.code = 51, .follow = [](const LinkManager::Arguments&) { openAt<StaffPage::List>({.data = look().listData}); }},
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
