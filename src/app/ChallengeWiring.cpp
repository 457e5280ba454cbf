#include "app/Feature.h"
#include "handler/SiliconvalleyroadHandler.h"
#include "view/challenge/ChallengeGuiguFace.h"
#include "view/challenge/ChallengeGuiguPanel.h"

namespace {

void addScreens(const ScreenRows& add) {
    add.face<ChallengeGuiguFace, WebChallengeGuiguFace>(FaceType::FACE_CHALLENGE_GUI_GU);
    add.panel<ChallengeGuiguPanel, WebChallengeGuiguPanel>(PanelType::PANEL_CHALLENGE_GUI_GU);
}

const Feature challenge{"challenge", {.screens = &addScreens, .messages = [](const MessageRows& add) {
                                          add.family<SiliconvalleyroadGCMessage, SiliconvalleyroadHandler>();
                                      }}};

}  // namespace
