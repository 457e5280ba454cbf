#pragma once

/// `PANEL_COMMERCE_ACTIVITY`
class ICommerceActivityListPanel {
public:
    virtual ~ICommerceActivityListPanel() = default;
    /// Draws the list that the model holds.
    virtual void setData() = 0;
};
