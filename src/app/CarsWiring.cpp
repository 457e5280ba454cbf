/*
 * Puts the ride feature together as one constant holding its screens, two upper-bar buttons, one
 * text link and its message family. The buttons and the link name no screen: they send a request
 * through MycarCGMessage, and incoming MycarGCMessage traffic belongs to MycarHandler. The screens
 * are registered under their types separately.
 */
#include "app/Feature.h"
#include "handler/MycarHandler.h"
#include "net/message/c2s/MycarCGMessage.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/cars/RideGaiZhuangPrompt.h"
#include "view/cars/RideScreens.h"
#include "view/cars/RideSkillSwapPanel.h"
#include "view/cars/RideUpgradePrompt.h"

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    // A pair ties the phone's face and the tablet's panel together under two keys, a FaceType and
    // a PanelType, so both must stay matched to the same screen.
    add.pair<RideMainFace, WebMainRidePanel>(FaceType::FACE_RIDE, PANEL_RIDE_MAIN);
    add.pair<RideChangeClothFace, WebRideChangeClothPanel>(FaceType::FACE_RIDE_CHANGE_FACE, PANEL_RIDE_CHANGE_FACE);
    add.pair<RideChangePropFace, WebRideChangePropPanel>(FaceType::FACE_RIDE_CHANGE_PROP, PANEL_RIDE_CHANGE_PRO);
    add.pair<RideSkillFace, WebRideSkillPanel>(FaceType::FACE_RIDE_SKILL, PANEL_RIDE_SKILL);
    add.pair<RideSkillStrengthenFace, WebRideSkillStrengthenPanel>(FaceType::FACE_RIDE_SKILL_STRENGTHEN,
                                                                   PANEL_RIDE_SKILL_QIANGHUA);
    // The skill swap is a panel on the phone as well, so it has no FaceType.
    add.panel<RideSkillSwapPanel, WebRideSkillSwapPanel>(PANEL_RIDE_SKILL_SWAP);
    add.prompt<RideUpgradePromptPanel, WebRideUpgradePromptPanel>(PANEL_RIDE_UPGRADE_TURE);
    add.prompt<RideGaiZhuangPromptPanel, WebRideGaiZhuangPromptPanel>(PANEL_RIDE_GAI_ZHUANG_TURE);
}

// Code 53 sends the same request as the RIDE button below, so a change to one usually concerns the
// other.
constexpr LinkManager::Row links[] = {
    {.code = 53, .follow = [](const LinkManager::Arguments&) { MycarCGMessage::CG_CAR_INFO(); }},
};

constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::RIDE,
     .index = 51,
     .phoneSkin = "ipadMainsceneRide",
     .tabletSkin = "webMainSecneRide",
     .open = &Doors::request<&MycarCGMessage::CG_CAR_INFO>},
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::RIDE_GAI_ZHUANG,
     .index = 52,
     .phoneSkin = "ipadMainsceneRideGaiZhuang",
     .tabletSkin = "webMainSecneRideGaiZhuang",
     .open = &Doors::request<&MycarCGMessage::CG_CAR_MODIFY_PANAL>},
};

const Feature cars{"cars",
                   {.screens = &addScreens,
                    .functions = functions,
                    .messages = [](const MessageRows& add) { add.family<MycarGCMessage, MycarHandler>(); },
                    .links = links}};

}  // namespace
