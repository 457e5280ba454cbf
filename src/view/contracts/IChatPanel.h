#pragma once

#include <string>

#include "platform/Ref.h"

class Sprite;
namespace gc {
struct GC_CHAT_MSG_TWO;
}

/// The chat window of the HUD, reached through `ChatManager::chatPanel`.
class IChatPanel {
public:
    virtual ~IChatPanel() = default;

    /// Shows the small chat box in `container`.
    virtual void show(double x, double y) = 0;
    /// Prepares a whisper.
    virtual void setToSiLiao(const std::string& playerName) = 0;
    virtual void addMessage(const gc::GC_CHAT_MSG_TWO& message) = 0;
    virtual void addSystemMessage(const std::string& markup) = 0;
    virtual void addCommerceNotice(const std::string& markup) = 0;
    /// The player has joined or left a chamber.
    virtual void showCommerceChannelPrompt() = 0;

    Weak<Sprite> container;  // the face that carries the chat
};
