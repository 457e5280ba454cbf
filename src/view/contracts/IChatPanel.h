#pragma once

#include <string>

#include "platform/Ref.h"

class Sprite;

/// The chat window of the HUD, reached through `ChatManager::chatPanel`. Its lines come on the bus
/// (`shell/events/ChatEvents.h`).
class IChatPanel {
public:
    virtual ~IChatPanel() = default;

    /// Shows the small chat box in `container`.
    virtual void show(double x, double y) = 0;
    /// Prepares a whisper.
    virtual void setToSiLiao(const std::string& playerName) = 0;

    Weak<Sprite> container;  // the face that carries the chat
};
