#pragma once

/// `PANEL_ACTIVITY`
class IActivityPanel {
public:
    virtual ~IActivityPanel() = default;
    /// Draws the event list that the model holds.
    virtual void setData() = 0;
};
