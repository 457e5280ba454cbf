/*
 * Lets other code have the chip window refresh what it shows.
 */
#pragma once

/// `PANEL_CHIP`
class IChipPanel {
public:
    virtual ~IChipPanel() = default;
    virtual void refreshPanelInfo() = 0;
};
