#pragma once

/// `PANEL_SHANGHUN`
class IShanghunPanel {
public:
    virtual ~IShanghunPanel() = default;
    /// Shows the business souls of the current secretary, or of the first one.
    virtual void afterShow() = 0;

    bool secretaryNumChange = false;  // one was hired or dismissed since it last listed them
};
