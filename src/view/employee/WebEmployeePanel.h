#pragma once

#include "components/RadioItemGroup.h"
#include "view/employee/EmployeePanel.h"

class Scroller;
class WebEmployeeHireInfo;
class WebEmployeeInfoBar;

/// The tablet's employee window: the list on the left; one employee, or hiring, on the right.
class WebEmployeePanel final : public EmployeePanelBase {
public:
    /// Redraws both sides, if anything has changed since it last did.
    void updatePanelData() override;
    void updateHireInfo() override;
    void setListRefreshed(bool stale) override;
    void clear() override { stale_ = true; }

private:
    void initPanel() override;
    void updateEmployeeInfo();
    void updateEmployeeList(bool fromTop);
    void fillRows(const std::vector<Long>& ids);
    void openEmployee(Long id);

    void employeeChanged(const Ref<EmployeeModel>& employee) override;
    void staffChanged(bool listChanged, bool turnToList) override;
    void statusChanged() override;

    bool stale_ = true, firstOpening_ = true;
    std::optional<Long> current_;
    std::vector<Ref<WebEmployeeInfoBar>> rows_;
    RadioItemGroup selection_;
    Ref<Sprite> rowHolder_ = make<Sprite>();
    Ref<Scroller> scroller_;
    Ref<TextField> hint_;
    Ref<WebEmployeeHireInfo> webHiring_;  // also the base's hiring
};
