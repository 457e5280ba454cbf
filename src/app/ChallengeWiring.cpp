/*
 * Wires one challenge screen, its upper-bar button and its messages into a feature. The button
 * sends CG_SVROAD_PANEL instead of showing the screen, and SiliconvalleyroadHandler takes the
 * incoming message family.
 */
#include "app/Feature.h"
#include "handler/SiliconvalleyroadHandler.h"
#include "net/message/c2s/SiliconvalleyroadCGMessage.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/challenge/ChallengeGuiguFace.h"
#include "view/challenge/ChallengeGuiguPanel.h"

namespace {

void addScreens(const ScreenRows& add) {
    // The face and the panel are registered apart, not as a pair, so neither row links the
    // FaceType with the PanelType.
    add.face<ChallengeGuiguFace, WebChallengeGuiguFace>(FaceType::FACE_CHALLENGE_GUI_GU);
    add.panel<ChallengeGuiguPanel, WebChallengeGuiguPanel>(PanelType::PANEL_CHALLENGE_GUI_GU);
}

constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::CHALLENGE_GUI_GU,
     .index = 55,
     .phoneSkin = "ipadMainsceneTiaozhanguigu",
     .tabletSkin = "webMainsceneTiaozhanguigu",
     .open = &Doors::request<&SiliconvalleyroadCGMessage::CG_SVROAD_PANEL>},
};

const Feature challenge{"challenge",
                        {.screens = &addScreens, .functions = functions, .messages = [](const MessageRows& add) {
                             add.family<SiliconvalleyroadGCMessage, SiliconvalleyroadHandler>();
                         }}};

}  // namespace
