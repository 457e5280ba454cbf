/*
 * Turns the gate challenge's messages into screen updates: the gate data is handed directly to its
 * panel, while the map, the bout result, the exit and the reply go out over NResponder to whoever
 * listens.
 */
#include "handler/SiliconvalleyroadHandler.h"

#include "shell/events/ChallengeEvents.h"
#include "view/challenge/IChallengeGuiguPanel.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"

void SiliconvalleyroadHandler::GC_SVROAD_PANEL(const gc::GC_SVROAD_PANEL& message) {
    // The face is requested before the dispatch, so a listener that it registers while opening can
    // still get this message.
    Doors::open(FaceType::FACE_CHALLENGE_GUI_GU, Opening::answered(Opening::Move::JumpBack));
    NResponder::dispatch(ApplicationCMD::CHALLENGE_GATES, message);
}

void SiliconvalleyroadHandler::GC_SVROAD_GATE_PANEL(const gc::GC_SVROAD_GATE_PANEL& message) {
    // Without a panel the gate data is dropped; nothing here keeps it for later.
    if (const auto duel = Doors::shown<IChallengeGuiguPanel>(PanelType::PANEL_CHALLENGE_GUI_GU))
        duel->setCPanelData(message);
}

void SiliconvalleyroadHandler::GC_SVROAD_GAME_RESULT(const gc::GC_SVROAD_GAME_RESULT& message) {
    NResponder::dispatch(ApplicationCMD::CHALLENGE_BOUT, message);
}

void SiliconvalleyroadHandler::GC_GATEPANEL_EXIT(const gc::GC_GATEPANEL_EXIT& message) {
    NResponder::dispatch(ApplicationCMD::CHALLENGE_EXIT, message);
}

void SiliconvalleyroadHandler::GC_REPLY_CLIENT(const gc::GC_REPLY_CLIENT& message) {
    NResponder::dispatch(ApplicationCMD::CHALLENGE_REPLY, message);
}
