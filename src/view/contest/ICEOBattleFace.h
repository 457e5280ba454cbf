#pragma once

/// `FACE_CEO_BATTLE`
class ICEOBattleFace {
public:
    virtual ~ICEOBattleFace() = default;
    /// Draws the model's state afresh: a new list or step shows what a fresh opening of it shows.
    virtual void setFaceData() = 0;
};
