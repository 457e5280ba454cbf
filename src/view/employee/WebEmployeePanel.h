#pragma once

#include "view/common/lists/RowList.h"
#include "view/employee/EmployeePanel.h"
#include "view/employee/EmployeeRow.h"

class WebEmployeeHireInfo;

/// The tablet's employee window: the list on the left; one employee, or hiring, on the right.
class WebEmployeePanel final : public EmployeePanelBase {
public:
    /// Redraws both sides, if anything has changed since it last did.
    void updatePanelData() override;
    void updateHireInfo() override;
    void setListRefreshed(bool stale) override;
    void clear() override {
        EmployeePanelBase::clear();
        stale_ = true;
    }

private:
    void initPanel() override;
    void updateEmployeeInfo();
    void updateEmployeeList(bool fromTop);
    Ref<WebEmployeeInfoBar> makeRow();
    void fillRow(WebEmployeeInfoBar& row, int position);
    void openEmployee(Long id);
    /// Frames the row of the employee, or none.
    void select(std::optional<Long> id);

    void employeeChanged(const Ref<const EmployeeModel>& employee) override;
    void staffChanged(bool listChanged, bool turnToList) override;
    void statusChanged() override;

    bool stale_ = true, firstOpening_ = true;
    std::optional<Long> current_;
    Ref<RowList<WebEmployeeInfoBar>> rows_;
    std::optional<Long> selected_;  // whose row is framed
    Ref<TextField> hint_;
    Ref<WebEmployeeHireInfo> webHiring_;  // also the base's hiring
};
