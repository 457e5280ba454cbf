/*
 * Gives the members, the number needed and the empty seat's button to the congress window that the
 * door returns, and sends the final reputation over the bus.
 */
#include "handler/CommercemeetingHandler.h"

#include "shell/NResponder.h"
#include "shell/events/ChamberQuestEvents.h"
#include "view/chamberevents/ITradeCongress.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

void CommercemeetingHandler::GC_COMMERCEMEETING_LIST(const gc::GC_COMMERCEMEETING_LIST& message) {
    if (const auto congress = Doors::shown<ITradeCongress>(PanelType::PANEL_TRADECONGRESS))
        congress->setData(message.members, message.membersNeeded, message.emptySeatButton);
}

/// The congress window ends in the prompt, shown or not; nothing is opened here.
void CommercemeetingHandler::GC_FINISH_COMMERCEMEETING(const gc::GC_FINISH_COMMERCEMEETING& message) {
    // Only the reputation travels, so a listener needs no congress window.
    NResponder::dispatch(ApplicationCMD::CONGRESS_FINISHED, message.reputation);
}
