#include "view/common/links/ChatManager.h"

#include "net/message/c2s/ChatCGMessage.h"

void ChatManager::sendMessage(int scope, const std::string& targetName, Long id, const std::string& text) {
    ChatCGMessage::CG_CHAT_MSG(scope, targetName, id, "", Long(), text, 0);
}

void ChatManager::whisperTo(const std::string& playerName) {
    if (chatPanel) chatPanel->setToSiLiao(playerName);
}
