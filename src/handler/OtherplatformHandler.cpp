/*
 * Logs the awarded points and passes rule id and name on as an event; the character id goes to the
 * log alone.
 */
#include "handler/OtherplatformHandler.h"

#include "shell/LogManager.h"
#include "shell/events/LoginEvents.h"

void OtherplatformHandler::GC_OTHER_PLAT_FORM_EVENT(const gc::GC_OTHER_PLAT_FORM_EVENT& message) {
    logDebug("Platform points", message.ruleId, message.ruleName, message.characterId.toString());
    NResponder::dispatch(ApplicationCMD::ADD_NINEONE_JIJIN, message.ruleId, message.ruleName);
}
