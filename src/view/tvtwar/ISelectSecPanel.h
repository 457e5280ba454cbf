#pragma once

struct Long;

/// `PANEL_3V3_SELECT_SEC`
class ISelectSecPanel {
public:
    virtual ~ISelectSecPanel() = default;
    /// The server's picks: 0 for none.
    virtual void setPanelData(Long mainId, Long minorId) = 0;
};
