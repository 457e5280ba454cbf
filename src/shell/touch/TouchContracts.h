#pragma once

#include "platform/display/Event.h"

// Components do not listen for touches: they fulfil these contracts, and the touch dispatch calls them.

/// Something that is pressed and tapped: the touched node itself, or its parent.
class IComponentTouch {
public:
    virtual ~IComponentTouch() = default;
    virtual void touchOnItem(Event& event) = 0;
    /// The finger was lifted, or has moved too far for a tap.
    virtual void touchOutItem(Event& event) = 0;
    virtual void tapItem(Event& event) = 0;
    /// False when a touch on it also starts the swipe of the container that it sits on, however far up that is.
    virtual bool isEventTerminator() const { return true; }
};

/// Marks the push buttons. A release on one is ignored when it comes too soon after the last release on any.
class IPushButton {
public:
    virtual ~IPushButton() = default;
};

/// The direction in which a swipe ended quickly: `Backward` is up or left.
enum class Flick { None, Backward, Forward };

/// A container that is swiped.
class ISlip {
public:
    virtual ~ISlip() = default;
    virtual void slip(Point /*from*/, Point /*to*/) {}
    virtual void slowMove(int touchId, Point start, Point current) = 0;
    virtual void slipStart() = 0;
    virtual void slipEnd(Flick horizontal, Flick vertical) = 0;
    /// The touch that swipes it has picked something up: it goes back where the finger pressed it, and the swipe ends.
    virtual void slipBack(Point start) {
        slowMove(0, start, start);
        slipEnd(Flick::None, Flick::None);
    }
};

/// A press on it reaches no component, swipe, tooltip or drag.
class IStop {
public:
    virtual ~IStop() = default;
};

class ITouchUp {
public:
    virtual ~ITouchUp() = default;
    virtual void touchUp(Event& event) = 0;
};

class IDrag {
public:
    virtual ~IDrag() = default;
    virtual void startItemDarg() = 0;
    virtual void stopItemDrag() = 0;
};

/// Shows a tooltip when it is pressed.
class ITips {
public:
    virtual ~ITips() = default;
    virtual void showTips(Event& event) = 0;
};

class IMouseOver {
public:
    virtual ~IMouseOver() = default;
    virtual void mouseOver(Event& event) = 0;
};

class IMouseOut {
public:
    virtual ~IMouseOut() = default;
    virtual void mouseOut(Event& event) = 0;
};

namespace Touch {

/// The dispatch listens on the stage at this priority, and stops presses and moves for every listener below it.
inline constexpr int dispatchPriority = 100;
/// From a press that the dispatch accepted until the release.
inline bool isMouseDown = false;

}  // namespace Touch
