/*
 * Brings the chamber's messages to its windows in two ways. Dialogs and the windows on another
 * chamber are fetched and filled directly through `setData`. The chamber list and the own
 * chamber's tabs get their data from signals instead, so their windows have to be open and
 * listening when the signal goes out. Nothing is stored here.
 */
#include "handler/CommerceHandler.h"

#include "shell/events/ChamberEvents.h"
#include "shell/events/ChatEvents.h"
#include "view/chamber/IChangeCommerceMessage.h"
#include "view/chamber/ICheckOtherCommerce.h"
#include "view/chamber/ICheckOtherCommerceMembers.h"
#include "view/chamber/ICreateCommerce.h"
#include "view/chamber/IDismissCommerce.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"

namespace {

// Shortens the access to the shared panel manager, which is needed for the prompt only.
PanelManager* panels() { return PanelManager::getInstance(); }

}  // namespace

void CommerceHandler::GC_OPEN_COMMERCE_PANEL(const gc::GC_OPEN_COMMERCE_PANEL& message) {
    // Opened before the dispatch: the list reaches the window through the signal alone, and in the
    // reverse order a window just being opened would miss it.
    Doors::open(PanelType::PANEL_COMMERCE_LIST, Opening::answered());
    NResponder::dispatch(ApplicationCMD::CHAMBER_LIST, message);
}

void CommerceHandler::GC_SHOW_CREATE_COMMERCE_DLG(const gc::GC_SHOW_CREATE_COMMERCE_DLG& message) {
    // Shown as a prompt by the panel manager, not through `Doors` like the other dialogs.
    if (const auto prompt = panels()->showPromptPanel<ICreateCommerce>(PanelType::PANEL_COMMERCE_CREATE))
        prompt->setData(message.cost, message.unusedText);
}

void CommerceHandler::GC_SHOW_OTHER_COMMERCE_INFO_PANEL(const gc::GC_SHOW_OTHER_COMMERCE_INFO_PANEL& message) {
    // Only the chamber's record is passed on; the member list below takes the whole message.
    if (const auto window = Doors::shown<ICheckOtherCommerce>(PanelType::PANEL_COMMERCE_CHECK_OTHER_COMMERCE))
        window->setData(message.chamber);
}

void CommerceHandler::GC_SHOW_OTHER_COMMERCE_MEMBER_LIST(const gc::GC_SHOW_OTHER_COMMERCE_MEMBER_LIST& message) {
    if (const auto window =
            Doors::shown<ICheckOtherCommerceMembers>(PanelType::PANEL_COMMERCE_CHECK_OTHER_COMMERCE_MEMBER))
        window->setData(message);
}

void CommerceHandler::GC_SHOW_SELF_COMMERCE_INFO_PANEL(const gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL& message) {
    // As with the list, the window comes first and its data second. `JumpOn` is the move asked for
    // here, where the list's window opens with the default one.
    Doors::open(PanelType::PANEL_COMMERCE, Opening::answered(Opening::Move::JumpOn));
    NResponder::dispatch(ApplicationCMD::OWN_CHAMBER_INFO, message);
}

void CommerceHandler::GC_SHOW_SELF_MODIFY_COMMERCE_NOTICE(const gc::GC_SHOW_SELF_MODIFY_COMMERCE_NOTICE& message) {
    if (const auto dialog = Doors::shown<IChangeCommerceMessage>(PanelType::PANEL_COMMERCE_CHANGE_MESSAGE))
        dialog->setData(message.introduction, message.notice);
}

void CommerceHandler::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL(const gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL& message) {
    // From here on the tabs' answers open nothing. They only signal, so an answer that arrives
    // after the window is closed does not bring it back.
    NResponder::dispatch(ApplicationCMD::OWN_CHAMBER_MEMBERS, message);
}

void CommerceHandler::GC_SHOW_SELF_COMMERCE_LOG_PANEL(const gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL& message) {
    NResponder::dispatch(ApplicationCMD::OWN_CHAMBER_LOG, message);
}

void CommerceHandler::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL(const gc::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL& message) {
    NResponder::dispatch(ApplicationCMD::OWN_CHAMBER_ACTIVITIES, message);
}

void CommerceHandler::GC_COMMERCE_APPLICANT_LIST(const gc::GC_COMMERCE_APPLICANT_LIST& message) {
    NResponder::dispatch(ApplicationCMD::OWN_CHAMBER_APPLICANTS, message);
}

void CommerceHandler::GC_SHOW_DISMISS_COMMERCE_DLG(const gc::GC_SHOW_DISMISS_COMMERCE_DLG& message) {
    // The dialog is given the full message; if none is returned, nothing happens.
    if (const auto dialog = Doors::shown<IDismissCommerce>(PanelType::PANEL_COMMERCE_DISMISS)) dialog->setData(message);
}

/// Only the tablet's list follows it: the phone's list redraws no row alone.
void CommerceHandler::GC_UPDATE_COMMERCE_INFO(const gc::GC_UPDATE_COMMERCE_INFO& message) {
    NResponder::dispatch(ApplicationCMD::CHAMBER_LISTED_CHANGED, message);
}

void CommerceHandler::GC_COMMERCE_MEMBER_PRIVATE_CHART_INFO(const gc::GC_COMMERCE_MEMBER_PRIVATE_CHART_INFO& message) {
    // Only the member's name goes to the chat, which is all that the signal for a whisper carries.
    NResponder::dispatch(ApplicationCMD::CHAT_WHISPER_TO, message.name);
}
