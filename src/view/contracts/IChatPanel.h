#pragma once

#include <string>

#include "platform/Geometry.h"
#include "platform/Ref.h"

class Sprite;

/// The chat window of the HUD, reached through `ChatManager::chatPanel`. Its lines come on the bus
/// (`shell/events/ChatEvents.h`).
class IChatPanel {
public:
    virtual ~IChatPanel() = default;

    /// Shows the small chat box in `container`.
    virtual void show(double x, double y) = 0;
    /// Shows it at a place of `container` that the face chooses, at a scale of the container's own: a face that is
    /// stretched over the stage undoes its stretch on the box. A chat that places itself (the phone's) does as `show`.
    virtual void showAt(Point place, Size scale) {
        (void)scale;
        show(place.x, place.y);
    }
    /// Prepares a whisper.
    virtual void setToSiLiao(const std::string& playerName) = 0;

    Weak<Sprite> container;  // the face that carries the chat
};
