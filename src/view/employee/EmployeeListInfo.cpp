#include "view/employee/EmployeeListInfo.h"

#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/EmployeeModelLocator.h"
#include "net/message/c2s/EmployeeCGMessage.h"
#include "shell/events/EmployeeEvents.h"
#include "shell/events/TutorialEvents.h"
#include "utils/ColorUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/employee/EmployeeRow.h"

namespace {

constexpr Rect listArea{0, 44, 390, 389}, hintArea{20, 180, 350, 130};
constexpr double rowPitch = 130;

Ref<EmployeeModel> employeeOf(Long id) { return EmployeeModelLocator::getInstance()->getEmployeeModel(id); }

}  // namespace

EmployeeListInfo::EmployeeListInfo(Callback<void(Long)> openEmployee) : openEmployee_(std::move(openEmployee)) {
    ins = this;
}

void EmployeeListInfo::build() {
    scroller_ = add(make<Scroller>(listArea.size(), DirectionType::VERTICAL), listArea.topLeft());
    // Click Hire on the right to recruit new employees!
    hint_ =
        addLabel(this, tr(60), hintArea,
                 {.size = 24, .color = ColorUtil::RGB_BROWN, .align = Align::Center, .multiline = true, .leading = 10});
}

void EmployeeListInfo::setData(std::vector<Long> ids, bool fromTop) {
    holder_->removeChildren();
    ids_ = std::move(ids);
    if (sendTo_) std::erase_if(ids_, [](Long id) { return employeeOf(id)->ecompanyid != Long(); });
    hint_->setVisible(ids_.empty());
    cursor_ = 0;
    if (rows_.empty()) return Clock::frame().connect(this, &EmployeeListInfo::buildNextRow);
    fillAtOnce(fromTop || ids_.empty());
}

void EmployeeListInfo::showRow(std::size_t position) {
    if (position == rows_.size())
        rows_.push_back(make<EmployeeInfoBarRender>(EmployeeRow::Tap{this, &EmployeeListInfo::choose}));
    // The staff may have changed since the frame that began the build.
    if (const auto employee = employeeOf(ids_[position]))
        holder_->add(rows_[position], {0, double(position) * rowPitch})->setData(employee);
}

void EmployeeListInfo::buildNextRow() {
    if (cursor_ < ids_.size()) return showRow(cursor_++);
    scroller_->setViewport(holder_);
    Clock::frame().disconnect(this);
    announce();
}

void EmployeeListInfo::fillAtOnce(bool fromTop) {
    Node* changedRow = nullptr;
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        showRow(i);
        if (ids_[i] == lastChanged_) changedRow = rows_[i];
    }
    if (fromTop) scroller_->setViewport(holder_);
    if (changedRow) {
        scroller_->resizeScrollBar();
        scroller_->moveTo(changedRow);
    } else {
        scroller_->update();
    }
    announce();
}

void EmployeeListInfo::announce() const {
    if (!ids_.empty()) NResponder::dispatch(ApplicationCMD::DATA_GOT);
}

void EmployeeListInfo::reshowEmployee(const Ref<EmployeeModel>& employee) {
    for (const auto& row : rows_) {
        if (row->employeeId() != employee->eid) continue;
        lastChanged_ = employee->eid;
        return row->setData(employee);
    }
}

void EmployeeListInfo::updateEmployeeStatus() {
    for (const auto& row : rows_) row->updateEmployeeStatus();
}

void EmployeeListInfo::choose(Long employeeId) {
    if (!sendTo_) return openEmployee_(employeeId);
    EmployeeCGMessage::CG_EMPLOYEE_SEND(employeeId, *sendTo_);
    PanelManager::getInstance()->showPanel(PanelType::PANEL_SUBCOMPANY);
}
