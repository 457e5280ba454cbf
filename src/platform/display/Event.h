#pragma once

#include <string>

#include "platform/Geometry.h"
#include "platform/Ref.h"

class Node;

enum class EventType {
    // Every finger raises these, and a mouse serves as a finger. They bubble from the touched node to the stage.
    TouchBegin,
    TouchMove,
    TouchEnd,
    // The first finger also raises these, each after its touch event; a mouse raises PointerMove unpressed too.
    PointerDown,
    PointerMove,
    PointerUp,
    Click,        // pressed and released on the same node
    DoubleClick,  // after the second of two quick clicks
    // From a mouse. Over and Out bubble; Enter and Leave go to each node whose subtree the pointer enters or leaves.
    PointerOver,
    PointerOut,
    PointerEnter,
    PointerLeave,
    // These bubble from the node with the focus.
    KeyDown,
    KeyUp,
    FocusIn,
    FocusOut,
    // These go to each node of the subtree, parents first, and do not bubble.
    AddedToStage,
    RemovedFromStage,
};

enum class Key { None, Enter, Escape, Back, Menu, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Character };

struct KeyPress {
    Key key = Key::None;
    std::string text;  // what it types; with `control`, the lower-case letter
    bool shift = false, control = false;
};

struct Event {
    EventType type = EventType::Click;
    Ref<Node> target;               // the touched or focused node
    Node* currentTarget = nullptr;  // the node whose listener runs
    Point stagePoint;
    int touchId = 0;
    KeyPress key;

    /// The remaining listeners of this node still run; those of its ancestors do not.
    void stopPropagation() { stopped = true; }
    /// No further listener runs.
    void stopImmediatePropagation() { stopped = stoppedAtOnce = true; }

    bool stopped = false, stoppedAtOnce = false;
};
