#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/contracts/StaffScreens.h"
#include "view/employee/EmployeeRow.h"

/// The tablet's choice among the idle employees, for a vacant seat of a branch.
class WebEmployeeListPanel final : public BasePanel, public IEmployeeChooser {
public:
    static inline Weak<WebEmployeeListPanel> ins;
    WebEmployeeListPanel() : BasePanel(PanelType::PANEL_EMPLOYEE_LIST, false) { ins = this; }

    void chooseForBranch(Long branchId) override;
    /// It does not follow the staff by itself.
    void updateList();

    Long openFromCompanyId;  // the branch
    Ref<Scroller> scroller() const { return rows_->scroller(); }

private:
    void initPanel() override;
    Ref<IdleEmployeeRow> makeRow() {
        return make<IdleEmployeeRow>(EmployeeRow::Tap{this, &WebEmployeeListPanel::sendToBranch});
    }
    void fillRow(IdleEmployeeRow& row, int position);
    void sendToBranch(Long employeeId);

    std::vector<Long> idle_;
    Ref<RowList<IdleEmployeeRow>> rows_;
    Ref<TextField> hint_;
};
