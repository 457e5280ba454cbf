#pragma once

/// `PANEL_HUHANG`
class IHuHangPanel {
public:
    virtual ~IHuHangPanel() = default;
    /// Refills the whole window from the model.
    virtual void setData() = 0;
};
