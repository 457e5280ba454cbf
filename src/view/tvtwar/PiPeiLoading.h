#pragma once

#include "platform/Timer.h"
#include "platform/display/Sprite.h"

class Button;
class Shape;
class TextField;

/// The overlay that counts the seconds of matching over the player's team and takes every touch there; its Cancel
/// only asks, and the overlay stays until the server ends matching.
class PiPeiLoading final : public Sprite {
public:
    /// Covers `area` of its parent.
    explicit PiPeiLoading(const Rect& area) : area_(area) {}

    /// Shows the overlay and starts counting; one that shows already keeps its count.
    void start(bool canCancel);
    /// Hides it and forgets the count.
    void stop();

    Ref<TextField> count;
    Ref<Button> cancel;
    int mTime = 0;
    bool mMatching = false;

private:
    void build() override;
    void tick();
    void write();

    Rect area_;
    Ref<Shape> sheet_;
    Timer timer_{1000};
};
