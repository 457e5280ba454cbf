#pragma once

/// The business-soul screen: `FACE_SHANGHUN` on the phone, `PANEL_SHANGHUN` on the tablet.
class ISoulBag {
public:
    virtual ~ISoulBag() = default;
    virtual void scrollFirstPage() = 0;
};
