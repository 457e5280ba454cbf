#pragma once

#include "components/RadioItemGroup.h"
#include "view/common/frame/BasePanel.h"
#include "view/contracts/StaffScreens.h"

class Scroller;
class WebEmployeeHireInfo;
class WebEmployeeInfo;
class WebEmployeeInfoBar;
struct EmployeeModel;
namespace gc {
struct GC_EMPLOYEE_CAN_TRADE;
}

/// The tablet's employee window: the list on the left; one employee, or hiring, on the right.
class WebEmployeePanel final : public BasePanel, public IEmployeePanel {
public:
    WebEmployeePanel() : BasePanel(PanelType::PANEL_EMPLOYEE, false) {}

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

    void employeeChanged(const Ref<EmployeeModel>& employee);
    void candidatesArrived(const gc::GC_EMPLOYEE_CAN_TRADE& offer);
    void staffChanged(bool listChanged, bool turnToList);
    void updateBadges();

    bool stale_ = true, firstOpening_ = true;
    std::optional<Long> current_;
    std::vector<Ref<WebEmployeeInfoBar>> rows_;
    RadioItemGroup selection_;
    Ref<Sprite> rowHolder_ = make<Sprite>();
    Ref<Scroller> scroller_;
    Ref<TextField> hint_;
    Ref<WebEmployeeInfo> detail_;
    Ref<WebEmployeeHireInfo> hiring_;
};
