#pragma once

#include "view/common/frame/BaseFace.h"

class DailyRechargeView;

/// The phone's monthly rebate, a face of its own that asks for the tiers each time it has slid in. It takes the tiers
/// also while it is hidden.
class DailyRechargeFace final : public BaseFace {
public:
    DailyRechargeFace() : BaseFace(FaceType::FACE_DAILY_RECHARGE) {}
    DailyRechargeView* view() const { return view_; }

private:
    void initFace() override;
    void afterShow() override;
    void goBack();

    Ref<DailyRechargeView> view_;
};
