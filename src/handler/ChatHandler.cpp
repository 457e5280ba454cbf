#include "handler/ChatHandler.h"

#include "view/common/links/ChatManager.h"

void ChatHandler::GC_CHAT_MSG_TWO(const gc::GC_CHAT_MSG_TWO& message) {
    if (const auto& chat = ChatManager::getInstance()->chatPanel) chat->addMessage(message);
}
