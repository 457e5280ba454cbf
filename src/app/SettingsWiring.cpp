/*
 * Registers the settings windows with the client as one Feature. Functions that add screens and
 * message families, a door and a row for the upper bar are gathered in the object at the end of
 * the file. The rows are constexpr, so they are ready before any dynamic initialization runs.
 */
#include "app/Feature.h"
#include "handler/AnnouncementHandler.h"
#include "handler/SettingsHandler.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/common/links/Doors.h"
#include "view/settings/FAQPanel.h"
#include "view/settings/GameAnnouncementPanel.h"
#include "view/settings/GameNoticeSetPanel.h"
#include "view/settings/GameSoundSetPanel.h"
#include "view/settings/SystemSetPanel.h"

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    // The first type of a row is the phone's screen and the second the tablet's; one key serves
    // both, so code that opens a window need not know which tree runs.
    add.panel<SystemSetPanel, WebSystemSetPanel>(PANEL_SYSTEM_SET);
    add.panel<FAQPanel, WebFAQPanel>(PANEL_FAQ);
    add.panel<GameSoundSetPanel, WebGameSoundSetPanel>(PANEL_GAME_SOUND_SET);
    add.panel<GameNoticeSetPanel, WebGameNoticeSetPanel>(PANEL_GAME_NOTICE_SET);
    add.panel<GameAnnouncementPanel, WebGameAnnouncementPanel>(PANEL_GAME_ANNOUN);
}

void addMessages(const MessageRows& add) {
    add.family<SettingsGCMessage, SettingsHandler>();
    add.family<AnnouncementGCMessage, AnnouncementHandler>();
}

constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::GAME_ANNOUNCEMENT,
     .index = 45,
     .phoneSkin = "ipadMainsceneActivityShow",
     .tabletSkin = "webMainsceneActivityShow",
     .open = &Doors::to<PanelType::PANEL_GAME_ANNOUN>},
};

/// The settings menu: the settings' answer shows it and hands it its rows; the settings window's menu button shows it.
void openSettings(const Doorway& way, const Opening&) { way.showPanel(PanelType::PANEL_SYSTEM_SET); }
// The door's function ignores the Opening it is given, so a move or a way back passed along with
// this key changes nothing.
constexpr Door doors[] = {{.key = PanelType::PANEL_SYSTEM_SET, .open = &openSettings}};

const Feature settings{"settings",
                       {.screens = &addScreens, .doors = doors, .functions = functions, .messages = &addMessages}};

}  // namespace
