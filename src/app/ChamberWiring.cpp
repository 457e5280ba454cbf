/*
 * Assembles the chamber feature: its screens, a lower-bar button, a door for another chamber's
 * member list, its messages and a preparation step for the member menu. The button only sends
 * CG_CLICK_COMMERCE_PANEL, and CommerceHandler receives the chamber's messages. The preparation
 * step works on shared singletons, so it affects the menus beyond this feature's own windows.
 */
#include "app/Feature.h"
#include "app/GameHelper.h"
#include "handler/CommerceHandler.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/chamber/ChangeCommerceMessagePanel.h"
#include "view/chamber/CheckOtherCommerceMembersPanel.h"
#include "view/chamber/CheckOtherCommercePanel.h"
#include "view/chamber/CommerceFace.h"
#include "view/chamber/CommerceOperateManager.h"
#include "view/chamber/CreateCommercePanel.h"
#include "view/chamber/DismissCommercePanel.h"
#include "view/chamber/WebCommerceList.h"
#include "view/chamber/WebCommercePanel.h"
#include "view/common/menus/OperateContiner.h"

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.pair<CommerceFace, WebCommercePanel>(FaceType::FACE_COMMERCE, PANEL_COMMERCE);
    // The same face pairs with the list too; it is registered once.
    add.pair<void, WebCommerceList>(FaceType::FACE_COMMERCE, PANEL_COMMERCE_LIST);
    // Creating a chamber is registered as a prompt, while changing the message and dismissing are
    // plain panels.
    add.prompt<CreateCommercePanel, WebCreateCommerce>(PANEL_COMMERCE_CREATE);
    add.panel<ChangeCommerceMessagePanel, WebChangeCommerceMessage>(PANEL_COMMERCE_CHANGE_MESSAGE);
    add.panel<DismissCommercePanel, WebDismissCommercePanel>(PANEL_COMMERCE_DISMISS);
    add.panel<CheckOtherCommercePanel, WebCheckOtherCommercePanel>(PANEL_COMMERCE_CHECK_OTHER_COMMERCE);
    add.panel<CheckOtherCommerceMembersPanel, WebCheckOtherCommerceMembersPanel>(
        PANEL_COMMERCE_CHECK_OTHER_COMMERCE_MEMBER);
}

/// The member menu lies on the layer of the player menu, and any press closes both.
void prepareMemberMenu() {
    CommerceOperateManager* menu = CommerceOperateManager::getInstance();
    // The member menu borrows the player menu's container instead of making its own, so the two
    // are shown in the same layer. Changing the container of one without the other would separate
    // them.
    menu->continer = OperateContiner::getInstance()->continer;
    // The menu listens to GameHelper's signal, so whatever notices the press needs no knowledge of
    // this menu.
    GameHelper::getInstance()->menusDismissed.connect(menu, &CommerceOperateManager::hideList);
}

constexpr FunctionRow functions[] = {
    {.bar = Bar::Lower,
     .id = MainFuncButtonType::SHANGHUI,
     .index = 24,
     .phoneSkin = "ipadMainSceneShangHui",
     .tabletSkin = "webshanghuiMainBtn",
     .traits = FunctionRow::guide,
     .open = &Doors::request<&CommerceCGMessage::CG_CLICK_COMMERCE_PANEL>},
};

/// Another chamber's members: the members' answer shows them and hands them the list; a member's details go back to
/// them as they were.
void openOtherMembers(const Doorway& way, const Opening&) {
    // The opening's details are ignored: a first showing and a return from a member's details both
    // come down to this one call, which neither refills nor clears the list.
    way.showPanel(PanelType::PANEL_COMMERCE_CHECK_OTHER_COMMERCE_MEMBER);
}
// The door is keyed by the panel's own type, the same key the screen is registered under above;
// the two must stay equal for the door to show the right window.
constexpr Door doors[] = {{.key = PanelType::PANEL_COMMERCE_CHECK_OTHER_COMMERCE_MEMBER, .open = &openOtherMembers}};

const Feature chamber{"chamber",
                      {
                          .screens = &addScreens,
                          .doors = doors,
                          .functions = functions,
                          .messages = [](const MessageRows& add) { add.family<CommerceGCMessage, CommerceHandler>(); },
                          .prepare = &prepareMemberMenu,
                      }};

}  // namespace
