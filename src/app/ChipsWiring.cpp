#include "app/Feature.h"
#include "handler/ChipHandler.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/chips/ChipFace.h"
#include "view/chips/ChipSkillBookPanel.h"
#include "view/chips/WebChipPanel.h"
#include "view/common/links/Doors.h"

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.pair<ChipFace, WebChipPanel>(FaceType::FACE_CHIP, PANEL_CHIP);
    add.panel<ChipSkillBookPanel, WebChipSkillBookPanel>(PANEL_CHIP_SKILL_BOOK);
}

constexpr FunctionRow functions[] = {
    {Bar::Upper, MainFuncButtonType::CHIP_INFO, 56, "ipadMainsceneChip", "webMainSceneChip", 0,
     [](const Opening&) { Doors::open(PanelType::PANEL_CHIP, Opening::answered()); }},
};

const Feature chips{"chips", {.screens = &addScreens, .functions = functions, .messages = [](const MessageRows& add) {
                                  add.family<ChipGCMessage, ChipHandler>();
                              }}};

}  // namespace
