/*
 * Passes a whisper's addressee to the chat panel, or does nothing without one.
 */
#include "view/common/links/ChatManager.h"

void ChatManager::whisperTo(const std::string& playerName) {
    if (chatPanel) chatPanel->setToSiLiao(playerName);
}
