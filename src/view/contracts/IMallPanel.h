#pragma once

/// `PANEL_CHARGE`
class IMallPanel {
public:
    virtual ~IMallPanel() = default;
    /// Tab 1 is the VIP page, tab 2 the packs; each asks for its data as it is chosen. Does nothing while the bar has
    /// neither tab.
    virtual void setCurrentTapIndex(int index) = 0;
    /// Chooses the VIP tab unless it is chosen.
    virtual void showVipPanel() = 0;
};
