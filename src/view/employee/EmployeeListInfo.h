#pragma once

#include "shell/Long.h"
#include "view/common/lists/RowList.h"
#include "view/employee/EmployeeRow.h"

class TextField;
struct EmployeeModel;

/// The phone's list of the employees; or of the idle ones, while one is chosen for a branch.
class EmployeeListInfo final : public Sprite {
public:
    static inline Weak<EmployeeListInfo> ins;

    /// The callback hears of a tap on an employee while none is to be sent.
    explicit EmployeeListInfo(Callback<void(Long)> openEmployee);

    /// With a branch, the next filling leaves out those who serve, and a tap sends an employee there.
    void setOperateFlag(std::optional<Long> branchId) { sendTo_ = branchId; }
    /// The first rows are made one a frame, behind the busy mask; later fillings are done at once.
    void setData(std::vector<Long> ids, bool fromTop);
    /// Refills the employee's row, which later fillings keep in view.
    void reshowEmployee(const Ref<const EmployeeModel>& employee);
    void updateEmployeeStatus();

    /// The rows that show, in display order.
    std::vector<Ref<EmployeeInfoBarRender>> list() const { return rows_->rows(); }

private:
    void build() override;
    Ref<EmployeeInfoBarRender> makeRow() {
        return make<EmployeeInfoBarRender>(EmployeeRow::Tap{this, &EmployeeListInfo::choose});
    }
    void showRow(EmployeeInfoBarRender& row, int position);
    void announce() const;
    void choose(Long employeeId);

    Callback<void(Long)> openEmployee_;
    std::optional<Long> sendTo_, lastChanged_;
    std::vector<Long> ids_;
    Ref<RowList<EmployeeInfoBarRender>> rows_;
    Ref<TextField> hint_;
};
