#include "app/Feature.h"
#include "handler/ChipHandler.h"
#include "view/chips/ChipFace.h"
#include "view/chips/ChipSkillBookPanel.h"
#include "view/chips/WebChipPanel.h"

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.pair<ChipFace, WebChipPanel>(FaceType::FACE_CHIP, PANEL_CHIP);
    add.panel<ChipSkillBookPanel, WebChipSkillBookPanel>(PANEL_CHIP_SKILL_BOOK);
}

const Feature chips{"chips", {.screens = &addScreens, .messages = [](const MessageRows& add) {
                                  add.family<ChipGCMessage, ChipHandler>();
                              }}};

}  // namespace
