#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/contracts/StaffScreens.h"

class EmployeeHireInfo;
class EmployeeListInfo;
class EmployeeSingleInfo;
class TapBar;
struct EmployeeModel;
namespace gc {
struct GC_EMPLOYEE_CAN_TRADE;
struct GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE;
}  // namespace gc

/// The phone's employee window: the list or one employee under the first tab, hiring under the second. It follows the
/// staff while it is closed, too.
class EmployeePanel final : public BasePanel, public IEmployeePanel, public IEmployeeChooser {
public:
    static inline Weak<EmployeePanel> ins;
    EmployeePanel() : BasePanel(PanelType::PANEL_EMPLOYEE, false) { ins = this; }

    void showMsgPanel(StaffPage page) override;
    void setListRefreshed(bool stale) override { listStale_ = stale; }
    void chooseForBranch(Long branchId) override;
    /// Also ends the choice for a branch.
    void close() override;

    Ref<TapBar> tapBar;
    Ref<EmployeeListInfo> employeeListInfo;

private:
    void initPanel() override;
    void tabTapped(int index);
    void showPage(Node* page, int tab);
    void openEmployee(Long id);

    void employeeChanged(const Ref<EmployeeModel>& employee);
    void termsArrived(const gc::GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE& terms);
    void candidatesArrived(const gc::GC_EMPLOYEE_CAN_TRADE& offer);
    void staffChanged(bool fromTop, bool turnToList);

    Ref<EmployeeSingleInfo> detail_;
    Ref<EmployeeHireInfo> hiring_;
    Weak<Node> page_;
    bool listStale_ = true, listFromTop_ = true;
};
