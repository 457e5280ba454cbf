#include "view/employee/WebEmployeePanel.h"

#include "components/Button.h"
#include "components/Scroller.h"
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
#include "view/employee/EmployeeRow.h"

namespace {

constexpr Rect listGround{13, 48, 224, 318}, listArea{18, 52, 216, 310}, hintArea{26, 160, 198, 100};
constexpr Point recruitPlace{70, 372};
constexpr Size recruitSize{110, 30};
constexpr double rowPitch = 78;

EmployeeModelLocator* staff() { return EmployeeModelLocator::getInstance(); }

}  // namespace

void WebEmployeePanel::initPanel() {
    initBackground("web569_417PanelBg");
    setTitle(tr("employee"));
    showCloseBtn();
    addFrame(this, "employeeSheet", listGround);
    scroller_ = add(make<Scroller>(listArea.size(), DirectionType::VERTICAL), listArea.topLeft());
    hint_ = addLabel(this, tr("hire_employee_prompt"), hintArea,
                     {.size = TextStyle::WEB_CONTENT_TEXT_SIZE(),
                      .color = ColorUtil::RGB_BROWN,
                      .align = Align::Center,
                      .multiline = true});
    hint_->setVisible(false);
    const auto recruit = Button::create(tr(384), {this, &WebEmployeePanel::updateHireInfo},
                                        {.skin = "webButtonYellow", .stretch = recruitSize});  // Recruit
    add(recruit, recruitPlace)->setName("openHiring");
    webHiring_ = make<WebEmployeeHireInfo>();
    followStaff(make<WebEmployeeInfo>(), webHiring_);
}

void WebEmployeePanel::updatePanelData() {
    if (!std::exchange(stale_, false)) return;
    // At first it takes the list to find an employee to show.
    const bool first = std::exchange(firstOpening_, false);
    if (first) updateEmployeeList(false);
    updateEmployeeInfo();
    if (!first) updateEmployeeList(false);
}

void WebEmployeePanel::updateHireInfo() {
    removeChild(detail_);
    addChild(hiring_);
    webHiring_->isShow = true;
    EmployeeCGMessage::CG_EMPLOYEE_CAN_TRADE();
    MaskLoading::awaitReply(MaskLoadingType::EMPLOYEE_CAN_TRADE_LIST, {MessageType::GC_EMPLOYEE_CAN_TRADE});
    selection_.setSelectedIndex(-1);
}

void WebEmployeePanel::updateEmployeeInfo() {
    const auto employee = current_ ? staff()->getEmployeeModel(*current_) : nullptr;
    if (!employee) return updateHireInfo();
    removeChild(hiring_);
    addChild(detail_);
    webHiring_->isShow = false;
    detail_->setData(employee);
    EmployeeCGMessage::CG_EMPLOYEE_CHECK_UPDATE_STAR_NATURE(employee->eid);
}

void WebEmployeePanel::updateEmployeeList(bool fromTop) {
    const std::vector<Long>& ids = staff()->employeeIdList();
    fillRows(ids);
    fromTop || !scroller_->viewport() ? scroller_->setViewport(rowHolder_) : scroller_->resizeScrollBar();
    hint_->setVisible(ids.empty());
    if (ids.empty()) return updateHireInfo();

    if (!current_) current_ = ids.front();
    if (!staff()->getEmployeeModel(*current_)) openEmployee(ids.front());
    const auto position = std::ranges::find(ids, *current_) - ids.begin();
    selection_.setSelectedIndex(int(position));
    scroller_->moveTo(rows_[std::size_t(position)]);
}

void WebEmployeePanel::fillRows(const std::vector<Long>& ids) {
    RadioItemGroup::Items inUse;
    rowHolder_->removeChildren();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i == rows_.size())
            rows_.push_back(make<WebEmployeeInfoBar>(int(i), EmployeeRow::Tap{this, &WebEmployeePanel::openEmployee}));
        rowHolder_->add(rows_[i], {0, double(i) * rowPitch})->setData(staff()->getEmployeeModel(ids[i]));
        inUse.push_back(rows_[i]);
    }
    selection_.setItemList(std::move(inUse));
}

void WebEmployeePanel::openEmployee(Long id) {
    current_ = id;
    updateEmployeeInfo();
}

void WebEmployeePanel::setListRefreshed(bool stale) {
    stale_ = stale;
    if (inShow()) updateEmployeeList(false);
}

void WebEmployeePanel::employeeChanged(const Ref<EmployeeModel>& employee) {
    for (const auto& row : rows_) {
        if (row->parent() && row->employeeId() == employee->eid) row->setData(employee);
    }
}

void WebEmployeePanel::staffChanged(bool listChanged, bool) {
    if (!listChanged) return setListRefreshed(true);
    updateEmployeeList(true);
}

void WebEmployeePanel::statusChanged() {
    for (const auto& row : rows_) row->updateEmployeeStatus();
}
