#pragma once

#include "platform/Callback.h"

/// `PANEL_NEWFUNCBTN`: the first of the newly opened functions that wait for their button.
class INewFunctionPanel {
public:
    virtual ~INewFunctionPanel() = default;
    /// `onDone` follows when the player closes the window.
    virtual void setData(Callback<> onDone) = 0;
};
