#pragma once

/// `PANEL_SHANGHUN`
class IShanghunPanel {
public:
    virtual ~IShanghunPanel() = default;
    /// Shows the business souls of the current secretary, or of the first one.
    /// Follows `SECRETARY_NUM_CHANGED` for the secretaries that it lists.
    virtual void afterShow() = 0;
};
