#pragma once

/// The camp war: `FACE_CAMP_BATTLE` on phones, `PANEL_CAMP_BATTLE` on the other trees.
class ICampBattle {
public:
    virtual ~ICampBattle() = default;
    /// Joins the next fight.
    virtual void startCampBattle() = 0;
};
