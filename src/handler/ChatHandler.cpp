/*
 * Forwards a chat line whole to the bus as `CHAT_LINE`.
 */
#include "handler/ChatHandler.h"

#include "shell/events/ChatEvents.h"

void ChatHandler::GC_CHAT_MSG_TWO(const gc::GC_CHAT_MSG_TWO& message) {
    NResponder::dispatch(ApplicationCMD::CHAT_LINE, message);
}
