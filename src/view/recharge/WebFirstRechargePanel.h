#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/recharge/IFirstRecharge.h"

class FirstRechargeView;

/// The tablet's first top-up gift, which the server's answer opens; collecting closes it.
class WebFirstRechargePanel final : public BasePanel, public IFirstRecharge {
public:
    WebFirstRechargePanel() : BasePanel(PanelType::PANEL_FIRST_RECHARGE, false) {}
    void setItemData(int state, const std::vector<Ref<CommonItem>>& items) override;
    FirstRechargeView* view() const { return view_; }

private:
    void initPanel() override;

    Ref<FirstRechargeView> view_;

protected:
    void willClose() override;
};
