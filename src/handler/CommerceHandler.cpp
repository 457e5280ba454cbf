#include "handler/CommerceHandler.h"

#include "shell/GameConfig.h"
#include "view/chamber/ChangeCommerceMessagePanel.h"
#include "view/chamber/CheckOtherCommerceMembersPanel.h"
#include "view/chamber/CheckOtherCommercePanel.h"
#include "view/chamber/CommerceFace.h"
#include "view/chamber/CreateCommercePanel.h"
#include "view/chamber/DismissCommercePanel.h"
#include "view/chamber/WebCommerceList.h"
#include "view/chamber/WebCommercePanel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/ChatManager.h"

namespace {

FaceManager* faces() { return FaceManager::getInstance(); }
PanelManager* panels() { return PanelManager::getInstance(); }

/// The own chamber's screen of the tree, built if need be and not shown.
Ref<ICommerceScreen> chamberScreen() {
    if (GameConfig::isPhone()) return faces()->getFaceByType<ICommerceScreen>(FaceType::FACE_COMMERCE);
    return panels()->getPanelByType<ICommerceScreen>(PanelType::PANEL_COMMERCE);
}

}  // namespace

void CommerceHandler::GC_OPEN_COMMERCE_PANEL(const gc::GC_OPEN_COMMERCE_PANEL& message) {
    if (!GameConfig::isPhone()) {
        if (const auto list = panels()->showPanel<WebCommerceList>(PanelType::PANEL_COMMERCE_LIST))
            list->setData(message);
        return;
    }
    faces()->showFace(FaceType::FACE_COMMERCE, true);
    if (const auto face = faces()->getFaceByType<CommerceFace>(FaceType::FACE_COMMERCE))
        face->showCommerceList(message);
}

void CommerceHandler::GC_SHOW_CREATE_COMMERCE_DLG(const gc::GC_SHOW_CREATE_COMMERCE_DLG& message) {
    if (const auto prompt = panels()->showPromptPanel<CreateCommerceBase>(PanelType::PANEL_COMMERCE_CREATE))
        prompt->setData(message.cost, message.unusedText);
}

void CommerceHandler::GC_SHOW_OTHER_COMMERCE_INFO_PANEL(const gc::GC_SHOW_OTHER_COMMERCE_INFO_PANEL& message) {
    if (const auto window = panels()->showPanel<CheckOtherCommerceBase>(PanelType::PANEL_COMMERCE_CHECK_OTHER_COMMERCE))
        window->setData(message.chamber);
}

void CommerceHandler::GC_SHOW_OTHER_COMMERCE_MEMBER_LIST(const gc::GC_SHOW_OTHER_COMMERCE_MEMBER_LIST& message) {
    if (const auto window =
            panels()->showPanel<CheckOtherCommerceMembersBase>(PanelType::PANEL_COMMERCE_CHECK_OTHER_COMMERCE_MEMBER))
        window->setData(message);
}

void CommerceHandler::GC_SHOW_SELF_COMMERCE_INFO_PANEL(const gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL& message) {
    if (GameConfig::isPhone()) {
        faces()->showFace(FaceType::FACE_COMMERCE, true, true);
    } else {
        panels()->showPanel(PanelType::PANEL_COMMERCE);
    }
    if (const auto screen = chamberScreen()) screen->showCommerceInfo(message);
}

void CommerceHandler::GC_SHOW_SELF_MODIFY_COMMERCE_NOTICE(const gc::GC_SHOW_SELF_MODIFY_COMMERCE_NOTICE& message) {
    if (const auto dialog = panels()->showPanel<ChangeCommerceMessageBase>(PanelType::PANEL_COMMERCE_CHANGE_MESSAGE))
        dialog->setData(message.introduction, message.notice);
}

void CommerceHandler::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL(const gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL& message) {
    if (const auto screen = chamberScreen()) screen->showMemberList(message);
}

void CommerceHandler::GC_SHOW_SELF_COMMERCE_LOG_PANEL(const gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL& message) {
    if (const auto screen = chamberScreen()) screen->showDialyInfo(message);
}

void CommerceHandler::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL(const gc::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL& message) {
    if (const auto screen = chamberScreen()) screen->showActivityInfo(message);
}

void CommerceHandler::GC_COMMERCE_APPLICANT_LIST(const gc::GC_COMMERCE_APPLICANT_LIST& message) {
    if (const auto screen = chamberScreen()) screen->showApplicationInfo(message);
}

void CommerceHandler::GC_SHOW_DISMISS_COMMERCE_DLG(const gc::GC_SHOW_DISMISS_COMMERCE_DLG& message) {
    if (const auto dialog = panels()->showPanel<DismissCommerceBase>(PanelType::PANEL_COMMERCE_DISMISS))
        dialog->setData(message);
}

/// The phone's list has no row of its own to redraw: its tree does not register the window.
void CommerceHandler::GC_UPDATE_COMMERCE_INFO(const gc::GC_UPDATE_COMMERCE_INFO& message) {
    if (const auto list = panels()->getPanelByType<WebCommerceList>(PanelType::PANEL_COMMERCE_LIST))
        list->updateOneCommerce(message.chamber);
}

void CommerceHandler::GC_COMMERCE_MEMBER_PRIVATE_CHART_INFO(const gc::GC_COMMERCE_MEMBER_PRIVATE_CHART_INFO& message) {
    ChatManager::getInstance()->whisperTo(message.name);
}
