#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/contracts/StaffScreens.h"

class EmployeeDetail;
class EmployeeListInfo;
class HireInfoBase;
class TapBar;
struct EmployeeModel;
namespace gc {
struct GC_EMPLOYEE_CAN_TRADE;
struct GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE;
}  // namespace gc

/// What both trees' employee windows share: the details of one employee and the hiring offer, which follow the staff
/// while the window lives, even while it is closed. Each tree lays them out beside its list.
class EmployeePanelBase : public BasePanel, public IEmployeePanel {
public:
    /// Forgets the last player's hiring time.
    void clear() override;

protected:
    EmployeePanelBase() : BasePanel(PanelType::PANEL_EMPLOYEE, false) {}
    ~EmployeePanelBase() override;

    /// Keeps the two pages and starts following the staff.
    void followStaff(Ref<EmployeeDetail> detail, Ref<HireInfoBase> hiring);
    /// After the details have shown the employee's new record.
    virtual void employeeChanged(const Ref<const EmployeeModel>& employee) = 0;
    virtual void termsArrived(const gc::GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE& terms);
    /// After hiring has shown the offer.
    virtual void offerShown() {}
    virtual void staffChanged(bool listChanged, bool turnToList) = 0;
    virtual void statusChanged() = 0;

    Ref<EmployeeDetail> detail_;
    Ref<HireInfoBase> hiring_;

private:
    void recordChanged(const Ref<const EmployeeModel>& employee);
    void candidatesArrived(const gc::GC_EMPLOYEE_CAN_TRADE& offer);
};

/// The phone's employee window: the list or one employee under the first tab, hiring under the second.
class EmployeePanel final : public EmployeePanelBase, public IEmployeeChooser {
public:
    static inline Weak<EmployeePanel> ins;
    EmployeePanel() { ins = this; }

    void showMsgPanel(StaffPage page) override;
    void setListRefreshed(bool stale) override { listStale_ = stale; }
    void leaveBranchChoice() override;
    void chooseForBranch(Long branchId) override;

    Ref<TapBar> tapBar;
    Ref<EmployeeListInfo> employeeListInfo;

private:
    void initPanel() override;
    void tabTapped(int index);
    void showPage(Node* page, int tab);
    void openEmployee(Long id);

    void employeeChanged(const Ref<const EmployeeModel>& employee) override;
    void termsArrived(const gc::GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE& terms) override;
    void offerShown() override;
    void staffChanged(bool fromTop, bool turnToList) override;
    void statusChanged() override;

    Weak<Node> page_;
    bool listStale_ = true, listFromTop_ = true;
    bool choseForBranch_ = false;  // it was last opened to staff a branch

protected:
    /// Also ends the choice for a branch.
    void willClose() override;
};
