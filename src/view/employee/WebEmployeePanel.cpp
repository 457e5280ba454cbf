/*
 * Keeps the two sides of the employee window in step: a list of staff rows, and beside it either
 * one employee's details or the hiring page. current_ is the employee whose page is wanted and
 * selected_ the one whose row is framed; turning to hiring clears just the second. News from the
 * model comes in through the overrides at the end, and what a closed window cannot show yet is
 * noted in stale_. updatePanelData then does the postponed work.
 */
#include "view/employee/WebEmployeePanel.h"

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "lang/Texts.h"
#include "model/EmployeeModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/EmployeeCGMessage.h"
#include "shell/events/EmployeeEvents.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"
#include "view/employee/EmployeeDetail.h"
#include "view/employee/EmployeeHireInfo.h"

namespace {

constexpr Rect listGround{13, 48, 224, 318}, listArea{18, 52, 216, 310}, hintArea{26, 160, 198, 100};
constexpr Point recruitPlace{87, 372};  // centred under the list
constexpr double rowPitch = 78;

const EmployeeModelLocator* staff() { return EmployeeModelLocator::getInstance(); }

}  // namespace

void WebEmployeePanel::initPanel() {
    initBackground("web569_417PanelBg");
    setTitle(tr("employee"));
    showCloseBtn();
    addFrame(this, "employeeSheet", listGround);
    rows_ = add(RowList<WebEmployeeInfoBar>::create(
                    {.step = {0, rowPitch}, .view = listArea.size()},
                    {.make = {this, &WebEmployeePanel::makeRow}, .fill = {this, &WebEmployeePanel::fillRow}}),
                listArea.topLeft());
    hint_ = addLabel(
        this, tr("hire_employee_prompt"), hintArea,
        {.size = deviceLook().text.content, .color = ColorUtil::RGB_BROWN, .align = Align::Center, .multiline = true});
    hint_->setVisible(false);
    const auto recruit = Button::create(tr(384), {this, &WebEmployeePanel::updateHireInfo});  // Recruit
    add(recruit, recruitPlace)->setName("openHiring");
    webHiring_ = make<WebEmployeeHireInfo>();
    followStaff(make<WebEmployeeInfo>(), webHiring_);
}

void WebEmployeePanel::updatePanelData() {
    // The flag is cleared before the redraw, not after it, because updateEmployeeList may set it
    // again and that must survive.
    if (!std::exchange(stale_, false)) return;
    // At first it takes the list to find an employee to show.
    const bool first = std::exchange(firstOpening_, false);
    if (first) updateEmployeeList(false);
    updateEmployeeInfo();
    // Coming last, the list puts the frame back on current_ and scrolls to it. If that employee is
    // gone, an open window turns from the hiring page to the first of the staff.
    if (!first) updateEmployeeList(false);
}

void WebEmployeePanel::updateHireInfo() {
    removeChild(detail_);
    addChild(hiring_);
    webHiring_->isShow = true;
    EmployeeCGMessage::CG_EMPLOYEE_CAN_TRADE();
    MaskLoading::awaitReply(MaskLoadingType::EMPLOYEE_CAN_TRADE_LIST, {MessageType::GC_EMPLOYEE_CAN_TRADE});
    // Only the frame goes: current_ stays, so a later updateEmployeeInfo returns to the same
    // employee.
    select(std::nullopt);
}

void WebEmployeePanel::updateEmployeeInfo() {
    const auto employee = current_ ? staff()->getEmployeeModel(*current_) : nullptr;
    // No choice yet, or an employee that the model no longer has, leads to the hiring page.
    if (!employee) return updateHireInfo();
    removeChild(hiring_);
    addChild(detail_);
    webHiring_->isShow = false;
    detail_->setData(employee);
    EmployeeCGMessage::CG_EMPLOYEE_CHECK_UPDATE_STAR_NATURE(employee->eid);
}

void WebEmployeePanel::updateEmployeeList(bool fromTop) {
    const std::vector<Long>& ids = staff()->employeeIdList();
    rows_->setCount(int(ids.size()), fromTop);
    hint_->setVisible(ids.empty());
    // A closed window turns to another page, and asks for it, as it opens again: the staff of another role comes
    // while it is closed.
    if (ids.empty()) {
        if (inShow()) return updateHireInfo();
        stale_ = true;
        return;
    }

    if (!current_) current_ = ids.front();
    if (!staff()->getEmployeeModel(*current_)) {
        // A closed window just notes the new choice, since openEmployee would send a request to
        // the server.
        if (!inShow()) {
            current_ = ids.front();
            stale_ = true;
            return;
        }
        openEmployee(ids.front());
    }
    // The distance from the start is the row's index: the third id gives 2.
    const auto position = std::ranges::find(ids, *current_) - ids.begin();
    select(current_);
    rows_->scrollTo(int(position));
}

Ref<WebEmployeeInfoBar> WebEmployeePanel::makeRow() {
    return make<WebEmployeeInfoBar>(EmployeeRow::Tap{this, &WebEmployeePanel::openEmployee});
}

void WebEmployeePanel::fillRow(WebEmployeeInfoBar& row, int position) {
    row.index = position;
    row.setData(staff()->getEmployeeModel(staff()->employeeIdList()[std::size_t(position)]));
    // The frame follows the employee, not the position, so a row filled with somebody else loses
    // or gains it here.
    row.setSelected(selected_ && row.employeeId() == *selected_);
}

void WebEmployeePanel::openEmployee(Long id) {
    // Set first, because updateEmployeeInfo reads it to find whom to show.
    current_ = id;
    select(id);
    updateEmployeeInfo();
}

void WebEmployeePanel::select(std::optional<Long> id) {
    selected_ = id;
    // Reaches the rows that exist now; those filled later take their frame from selected_ in
    // fillRow.
    for (const auto& row : rows_->rows()) row->setSelected(id && row->employeeId() == *id);
}

void WebEmployeePanel::setListRefreshed(bool stale) {
    stale_ = stale;
    if (inShow()) updateEmployeeList(false);
}

void WebEmployeePanel::employeeChanged(const Ref<const EmployeeModel>& employee) {
    for (const auto& row : rows_->rows()) {
        if (row->employeeId() == employee->eid) row->setData(employee);
    }
}

void WebEmployeePanel::staffChanged(bool listChanged, bool) {
    // With the same staff the list keeps its scroll position and the details wait for
    // updatePanelData; a changed list is drawn again from its top.
    if (!listChanged) return setListRefreshed(true);
    updateEmployeeList(true);
}

void WebEmployeePanel::statusChanged() {
    for (const auto& row : rows_->rows()) row->updateEmployeeStatus();
}
