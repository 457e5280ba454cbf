#pragma once

/// `PANEL_CHARGE`
class IMallPanel {
public:
    virtual ~IMallPanel() = default;
    /// Does nothing while the VIP tab is hidden.
    virtual void showVipPanel() = 0;
};
