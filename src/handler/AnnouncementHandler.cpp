#include "handler/AnnouncementHandler.h"

#include "handler/ShownScreens.h"
#include "view/contracts/SettingsScreens.h"

void AnnouncementHandler::GC_ANNOUNCEMENT_PANNEL(const gc::GC_ANNOUNCEMENT_PANNEL& message) {
    if (const auto page = shownPanel<IAnnouncementPanel>(PanelType::PANEL_GAME_ANNOUN))
        page->setData(message.announcements);
}
