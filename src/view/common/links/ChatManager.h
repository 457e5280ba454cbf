#pragma once

#include <string>

#include "view/contracts/IChatPanel.h"

/// The way to the chat from everywhere else.
class ChatManager final : public Object {
public:
    static ChatManager* getInstance() { return singleton<ChatManager>(); }

    /// Prepares a whisper when there is a chat window: the usual private-chat callback of a player menu.
    void whisperTo(const std::string& playerName);

    Ref<IChatPanel> chatPanel;  // empty until a HUD is built
};
