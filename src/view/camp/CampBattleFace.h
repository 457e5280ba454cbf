#pragma once

#include "view/common/frame/BaseFace.h"
#include "view/contracts/ICampBattle.h"

class CampBattleView;

/// The phone's camp war, a face of its own under the war's emblems; its back button leads home.
class CampBattleFace final : public BaseFace, public ICampBattle {
public:
    static constexpr std::size_t recordsLength = 10;  // of each record list on view
    static constexpr std::size_t ranksLength = 10;    // kill streaks on view

    CampBattleFace() : BaseFace(FaceType::FACE_CAMP_BATTLE) {}

    void startCampBattle() override;
    void backHandler();
    CampBattleView* view() const { return view_; }

private:
    void initFace() override;
    void goHome();
    void activityChanged(int activityId, int state);

    Ref<CampBattleView> view_;
};
