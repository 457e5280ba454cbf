#pragma once

/// `FACE_CHALLENGE_GUI_GU`: the map of the road's gates, for the road's window.
class IChallengeGuiguFace {
public:
    virtual ~IChallengeGuiguFace() = default;
    /// Lights the gate that has just been passed.
    virtual void showPassedEffect(int gateId) = 0;
};
