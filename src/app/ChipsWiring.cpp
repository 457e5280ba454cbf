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

/// The chips, the phone's face and the tablet's window: the upper bar's chip button and the bag's chip items slide the
/// face in; the skill book's close goes back to the tablet's window as it was, and a way back comes on as it says.
void openChips(const Doorway& way, const Opening& opening) {
    if (opening.wayBack == Opening::WayBack::AsItWas)
        return way.show(PanelType::PANEL_CHIP, {.move = opening.move, .show = Opening::Show::InTree});
    way.open(PanelType::PANEL_CHIP);
}
constexpr Door doors[] = {
    {.key = PanelType::PANEL_CHIP, .open = &openChips},
};

constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::CHIP_INFO,
     .index = 56,
     .phoneSkin = "ipadMainsceneChip",
     .tabletSkin = "webMainSceneChip",
     .open = &Doors::to<PanelType::PANEL_CHIP>},
};

const Feature chips{
    "chips", {.screens = &addScreens, .doors = doors, .functions = functions, .messages = [](const MessageRows& add) {
                  add.family<ChipGCMessage, ChipHandler>();
              }}};

}  // namespace
