#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/contracts/StaffScreens.h"

class IdleEmployeeRow;
class Scroller;

/// The tablet's choice among the idle employees, for a vacant seat of a branch.
class WebEmployeeListPanel final : public BasePanel, public IEmployeeChooser {
public:
    static inline Weak<WebEmployeeListPanel> ins;
    WebEmployeeListPanel() : BasePanel(PanelType::PANEL_EMPLOYEE_LIST, false) { ins = this; }

    void chooseForBranch(Long branchId) override;
    /// It does not follow the staff by itself.
    void updateList();

    Long openFromCompanyId;  // the branch
    Ref<Scroller> scroller;

private:
    void initPanel() override;
    void sendToBranch(Long employeeId);

    std::vector<Ref<IdleEmployeeRow>> rows_;
    Ref<Sprite> rowHolder_ = make<Sprite>();
    Ref<TextField> hint_;
};
