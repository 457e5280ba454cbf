/*
 * Fills a scrolling list of employee rows from a vector of ids and decides what a tap on a row
 * does. `setData` stores the ids, drops those who already serve while a branch is set, and gives
 * the row list its count; `showRow` then looks up the record for a position. A tap ends in
 * `choose`, which calls the opener or sends the employee to the branch. The branch has to be set
 * before `setData`, as the filter is applied only there.
 */
#include "view/employee/EmployeeListInfo.h"

#include <algorithm>

#include "lang/Texts.h"
#include "model/EmployeeModelLocator.h"
#include "net/message/c2s/EmployeeCGMessage.h"
#include "shell/events/EmployeeEvents.h"
#include "shell/events/TutorialEvents.h"
#include "utils/ColorUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

namespace {

constexpr Rect listArea{0, 44, 390, 389}, hintArea{20, 180, 350, 130};
constexpr double rowPitch = 130;

Ref<const EmployeeModel> employeeOf(Long id) { return EmployeeModelLocator::getInstance()->getEmployeeModel(id); }

}  // namespace

EmployeeListInfo::EmployeeListInfo(Callback<void(Long)> openEmployee) : openEmployee_(std::move(openEmployee)) {
    ins = this;
}

void EmployeeListInfo::build() {
    rows_ = add(RowList<EmployeeInfoBarRender>::create({.step = {0, rowPitch},
                                                        .view = listArea.size(),
                                                        .paced = true,
                                                        .mask = MaskLoadingType::EMPLOYEE_LIST_INIT_PROGRESS},
                                                       {.make = {this, &EmployeeListInfo::makeRow},
                                                        .fill = {this, &EmployeeListInfo::showRow},
                                                        .filled = {this, &EmployeeListInfo::announce}}),
                listArea.topLeft());
    // Click Hire on the right to recruit new employees!
    hint_ =
        addLabel(this, tr(60), hintArea,
                 {.size = 24, .color = ColorUtil::RGB_BROWN, .align = Align::Center, .multiline = true, .leading = 10});
}

void EmployeeListInfo::setData(std::vector<Long> ids, bool fromTop) {
    // The ids must be in place before `setCount`, since `showRow` finds its employee by position
    // in them.
    ids_ = std::move(ids);
    if (sendTo_) std::erase_if(ids_, [](Long id) { return employeeOf(id)->ecompanyid != Long(); });
    hint_->setVisible(ids_.empty());
    // With no remembered employee, or one no longer listed, the index equals the size and nothing
    // is scrolled to. Of 20 ids with the changed one at index 7, the list scrolls to 7; an index
    // of 20 means a filling from the top.
    const int changed = lastChanged_ ? int(std::ranges::find(ids_, *lastChanged_) - ids_.begin()) : std::ssize(ids_);
    const bool keepsChanged = !rows_->building() && changed < std::ssize(ids_);
    rows_->setCount(int(ids_.size()), fromTop || !keepsChanged);
    if (keepsChanged) rows_->scrollTo(changed);
}

void EmployeeListInfo::showRow(EmployeeInfoBarRender& row, int position) {
    // The staff may have changed since the frame that began the build.
    const auto employee = employeeOf(ids_[std::size_t(position)]);
    // A later filling shows the row again once its position has an employee.
    row.setVisible(bool(employee));
    if (employee) row.setData(employee);
}

void EmployeeListInfo::announce() const {
    if (!ids_.empty()) NResponder::dispatch(ApplicationCMD::DATA_GOT);
}

// Only existing rows are searched; when none matches, `lastChanged_` keeps its earlier value.
void EmployeeListInfo::reshowEmployee(const Ref<const EmployeeModel>& employee) {
    for (const auto& row : rows_->rows()) {
        if (row->employeeId() != employee->eid) continue;
        lastChanged_ = employee->eid;
        return row->setData(employee);
    }
}

void EmployeeListInfo::updateEmployeeStatus() {
    for (const auto& row : rows_->rows()) row->updateEmployeeStatus();
}

void EmployeeListInfo::choose(Long employeeId) {
    if (!sendTo_) return openEmployee_(employeeId);
    EmployeeCGMessage::CG_EMPLOYEE_SEND(employeeId, *sendTo_);
    Doors::open(PanelType::PANEL_SUBCOMPANY);
}
