#pragma once

#include "view/common/frame/BaseFace.h"
#include "view/recharge/IFirstRecharge.h"

class FirstRechargeView;

/// The phone's first top-up gift, a face that the server's answer slides in. It stays until Back.
class FirstRechargeFace final : public BaseFace, public IFirstRecharge {
public:
    FirstRechargeFace() : BaseFace(FaceType::FIRST_RECHARGE) {}
    void setItemData(int state, const std::vector<Ref<CommonItem>>& items) override;
    FirstRechargeView* view() const { return view_; }

private:
    void initFace() override;
    void afterShow() override;
    void goBack();

    Ref<FirstRechargeView> view_;
};
