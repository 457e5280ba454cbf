#include "app/Feature.h"
#include "components/Button.h"
#include "components/SecretaryImageItem.h"
#include "handler/SecretaryHandler.h"
#include "model/ModelWriter.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/c2s/HeritageCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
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

using GameConfig::isPhone;

void openSecretaries(StaffPage page) {
    const auto panel = LinkManager::open<ISecretaryPanel>(PanelType::PANEL_SECRETARY);
    if (!panel) return;
    panel->showMsgPanel(page);
    if (!isPhone()) panel->refreshSecretaryData();
}

void openHireTab(const LinkManager::Arguments&) {
    openSecretaries(StaffPage::Hire);
    HeritageCGMessage::CG_HERITAGE_BUTTON();
}

void openListTab(const LinkManager::Arguments&) {
    openSecretaries(StaffPage::List);
    if (!isPhone()) LinkManager::checkGuide(MainFuncButtonType::SECRETARY);
    HeritageCGMessage::CG_HERITAGE_BUTTON();
}

void openList(const LinkManager::Arguments&) {
    openSecretaries(StaffPage::List);
    if (isPhone()) HeritageCGMessage::CG_HERITAGE_BUTTON();
}

constexpr LinkManager::Row links[] = {{15, &openHireTab}, {16, &openListTab}, {51, &openList}};

const Feature secretary{
    "secretary",
    {
        .screens = &addScreens,
        .anchors = &addAnchors,
        .messages = [](const MessageRows& add) { add.family<SecretaryGCMessage, SecretaryHandler>(); },
        .links = links,
        .forgetRole = [](bool) { SecretaryModelLocator::edit(ModelWriter())->clear(); },
    }};

}  // namespace
