/*
 * Brings the heritage answers to the screen by two routes. The secretary list goes straight to the
 * heritage panel, sorted beforehand, while the buttons, the terms and the success travel as
 * commands for whoever listens.
 */
#include "handler/HeritageHandler.h"

#include <utility>

#include "model/SecretaryModelLocator.h"
#include "shell/events/SecretaryEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/heritage/IHeritagePanel.h"

void HeritageHandler::GC_HERITAGE_BUTTON(const gc::GC_HERITAGE_BUTTON& message) {
    NResponder::dispatch(ApplicationCMD::HERITAGE_BTNS_STATE, message.buttons);
}

void HeritageHandler::GC_HERITAGE_SECRETARY_LIST(const gc::GC_HERITAGE_SECRETARY_LIST& message) {
    const auto* model = SecretaryModelLocator::getInstance();
    // The lists may be long: each is copied once, with the rest of the message, and sorted where it lies.
    auto sorted = message;
    // The list is moved out and the result assigned back at once, so the emptied member is never
    // read. The received message is const and stays untouched.
    sorted.passers = model->sort(std::move(sorted.passers), &SecretaryGeneral::secretaryId);
    sorted.receivers = model->sort(std::move(sorted.receivers), &SecretaryGeneral::secretaryId);
    // Without a panel the sorted copy is simply dropped.
    if (const auto panel = Doors::shown<IHeritagePanel>(PanelType::PANEL_CHUAN_CHENG)) panel->getListMsg(sorted);
}

void HeritageHandler::GC_HERITAGE_SECRETARY_MONEY(const gc::GC_HERITAGE_SECRETARY_MONEY& message) {
    NResponder::dispatch(ApplicationCMD::HERITAGE_TERMS, message);
}

void HeritageHandler::GC_HERITAGE_SECRETARY_SUCCESS(const gc::GC_HERITAGE_SECRETARY_SUCCESS&) {
    NResponder::dispatch(ApplicationCMD::HERITAGE_DONE);
}
