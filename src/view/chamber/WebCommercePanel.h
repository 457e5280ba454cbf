#pragma once

#include "view/chamber/ICommerceScreen.h"
#include "view/common/frame/BasePanel.h"

class CommerceTabs;

/// The tablet's window of the own chamber. Closed, it keeps its views and their countdown.
class WebCommercePanel final : public BasePanel, public ICommerceScreen {
public:
    WebCommercePanel() : BasePanel(PanelType::PANEL_COMMERCE, false) {}

    void showCommerceInfo(const gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL& reply) override;
    void showMemberList(const gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL& reply) override;
    void showDialyInfo(const gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL& reply) override;
    void showActivityInfo(const gc::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL& reply) override;
    void showApplicationInfo(const gc::GC_COMMERCE_APPLICANT_LIST& reply) override;
    /// Another role has entered: nothing of the former one stays.
    void clear() override;

    Ref<CommerceTabs> tabs;

private:
    void initPanel() override;
};
