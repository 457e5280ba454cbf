/*
 * Hands the server's settings to the settings menu; if Doors::shown yields no menu, they are
 * dropped.
 */
#include "handler/SettingsHandler.h"

#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/contracts/SettingsScreens.h"

void SettingsHandler::GC_SETTINGS_PANEL(const gc::GC_SETTINGS_PANEL& message) {
    const auto menu = Doors::shown<ISystemSetPanel>(PanelType::PANEL_SYSTEM_SET);
    if (menu) menu->setData(message.settings);
}
