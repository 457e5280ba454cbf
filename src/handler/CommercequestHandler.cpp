#include "handler/CommercequestHandler.h"

#include "model/CommerceActivityModelLocator.h"
#include "model/ModelWriter.h"
#include "shell/NResponder.h"
#include "shell/events/ChamberQuestEvents.h"
#include "shell/events/HudEvents.h"
#include "view/chamberevents/ICommerceTaskHelpOther.h"
#include "view/chamberevents/ICommerceTaskPanel.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

/// Opens the quest window, or refreshes it in place when it is shown.
void CommercequestHandler::GC_COMMORCE_QUEST(const gc::GC_COMMORCE_QUEST& message) {
    if (const auto quest = Doors::shown<ICommerceTaskPanel>(PanelType::PANEL_GUILD_TASK)) quest->setData(message);
}

void CommercequestHandler::GC_REQUEST_REFRASH(const gc::GC_REQUEST_REFRASH& message) {
    if (const auto help = Doors::shown<ICommerceTaskHelpOther>(PanelType::PANEL_GUILD_TASK_HELP))
        help->setAskData(message);
}

void CommercequestHandler::GC_RESPONDS_REFRASH(const gc::GC_RESPONDS_REFRASH& message) {
    NResponder::dispatch(ApplicationCMD::QUEST_HELP_ASKED, message);
}

void CommercequestHandler::GC_HELP_REFRASH(const gc::GC_HELP_REFRASH& message) {
    if (const auto help = Doors::shown<ICommerceTaskHelpOther>(PanelType::PANEL_GUILD_TASK_HELP))
        help->setHelpData(message);
}

void CommercequestHandler::GC_HELP_REFRASH_QUEST(const gc::GC_HELP_REFRASH_QUEST& message) {
    NResponder::dispatch(ApplicationCMD::QUEST_HELP_GIVEN, message);
}

/// The HUD's chamber events button glows while the list is not empty; the event list reads it at its next fill.
void CommercequestHandler::GC_COMMERCE_MEMBER_HAS_PRIZE(const gc::GC_COMMERCE_MEMBER_HAS_PRIZE& message) {
    CommerceActivityModelLocator::edit(ModelWriter())->chamberActivityEffectList = message.activityIds;
    NResponder::dispatch(ApplicationCMD::MAIN_SCENE_BUTTON_SHANGHUI_HUODONG_EFFECT, int(message.activityIds.size()));
}
