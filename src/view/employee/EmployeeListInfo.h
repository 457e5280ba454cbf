#pragma once

#include "platform/display/Sprite.h"
#include "shell/Long.h"

class EmployeeInfoBarRender;
class Scroller;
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
    /// The first rows are made one a frame; later fillings are done at once.
    void setData(std::vector<Long> ids, bool fromTop);
    /// Refills the employee's row, which later fillings keep in view.
    void reshowEmployee(const Ref<EmployeeModel>& employee);
    void updateEmployeeStatus();

    /// Every row that has been made, in display order.
    const std::vector<Ref<EmployeeInfoBarRender>>& list() const { return rows_; }

private:
    void build() override;
    void showRow(std::size_t position);
    void buildNextRow();
    void fillAtOnce(bool fromTop);
    void announce() const;
    void choose(Long employeeId);

    Callback<void(Long)> openEmployee_;
    std::optional<Long> sendTo_, lastChanged_;
    std::vector<Long> ids_;
    std::size_t cursor_ = 0;
    std::vector<Ref<EmployeeInfoBarRender>> rows_;
    Ref<Sprite> holder_ = make<Sprite>();
    Ref<Scroller> scroller_;
    Ref<TextField> hint_;
};
