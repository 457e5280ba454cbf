#pragma once

#include "view/common/frame/BasePanel.h"

class DailyRechargeView;

/// The tablet's monthly rebate, which asks for the tiers as it opens and takes them only while it shows. On "web" a
/// link under the rules leads to the Super Event.
class WebDailyRechargePanel final : public BasePanel {
public:
    WebDailyRechargePanel() : BasePanel(PanelType::PANEL_DAILY_RECHARGE, false) {}

    DailyRechargeView* view() const { return view_; }

private:
    void initPanel() override;

    Ref<DailyRechargeView> view_;

protected:
    void willShow() override;
};
