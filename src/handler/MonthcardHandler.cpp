/*
 * Puts the month card's data on its window, switches the effect on the main scene and passes the
 * remaining-time text to the recharge side, the last two as commands.
 */
#include "handler/MonthcardHandler.h"

#include "shell/events/HudEvents.h"
#include "shell/events/RewardEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/recharge/IMonthCardPanel.h"

/// Opens the window, or fills the one that shows.
void MonthcardHandler::GC_MOTH_CARD_PANEL(const gc::GC_MOTH_CARD_PANEL& message) {
    if (const auto card = Doors::shown<IMonthCardPanel>(PanelType::PANEL_MONTH_CARD)) card->setData(message);
}

void MonthcardHandler::GC_MONTH_CARD_HAS_TASK(const gc::GC_MONTH_CARD_HAS_TASK& message) {
    // Only 1 lights the effect; any other value puts it out.
    NResponder::dispatch(ApplicationCMD::MAINSCENE_EFFECT_SHOW, MainSceneEffect::MonthCard, message.hasTask == 1);
}

void MonthcardHandler::GC_MONTH_CARD_MSG_IN_CHARGE_PANEL(const gc::GC_MONTH_CARD_MSG_IN_CHARGE_PANEL& message) {
    // The text is passed on as it came, with no window opened for it.
    NResponder::dispatch(ApplicationCMD::REFRESH_MONTH_CARD_TIME_LEFT_MSG, message.text);
}
