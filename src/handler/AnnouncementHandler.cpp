#include "handler/AnnouncementHandler.h"

#include "view/common/frame/PanelManager.h"
#include "view/contracts/SettingsScreens.h"

void AnnouncementHandler::GC_ANNOUNCEMENT_PANNEL(const gc::GC_ANNOUNCEMENT_PANNEL& message) {
    PanelManager* panels = PanelManager::getInstance();
    if (panels->currentShowPanelType() != PanelType::PANEL_GAME_ANNOUN) return;
    panels->getPanelByType<IAnnouncementPanel>(PanelType::PANEL_GAME_ANNOUN)->setData(message.announcements);
}
