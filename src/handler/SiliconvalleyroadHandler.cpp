#include "handler/SiliconvalleyroadHandler.h"

#include "shell/LogManager.h"
#include "shell/events/ChallengeEvents.h"
#include "view/challenge/ChallengeGuiguPanel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"

void SiliconvalleyroadHandler::GC_SVROAD_PANEL(const gc::GC_SVROAD_PANEL& message) {
    FaceManager* faces = FaceManager::getInstance();
    if (faces->currentShowFaceType() != FaceType::FACE_CHALLENGE_GUI_GU) {
        faces->showFace(FaceType::FACE_CHALLENGE_GUI_GU, false, true);
    }
    NResponder::dispatch(ApplicationCMD::CHALLENGE_GATES, message);
}

void SiliconvalleyroadHandler::GC_SVROAD_GATE_PANEL(const gc::GC_SVROAD_GATE_PANEL& message) {
    PanelManager* panels = PanelManager::getInstance();
    if (panels->currentShowPanelType() == PanelType::PANEL_CHALLENGE_GUI_GU) {
        logDebug("是挑战硅谷的面板");
    } else {
        logDebug("刚刚打开挑战硅谷的面板");
    }
    if (const auto duel = panels->showPanel<ChallengeGuiguPanelBase>(PanelType::PANEL_CHALLENGE_GUI_GU))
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
