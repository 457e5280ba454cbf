/*
 * Lists the employees who serve nowhere and sends the tapped one to a branch. `chooseForBranch`
 * stores the branch and calls `updateList`, which gathers the idle ids and sets the row count;
 * `fillRow` finds each record by its position in those ids. A tap ends in `sendToBranch`, which
 * uses the stored branch. The ids are gathered only in `updateList`, so it must be called again
 * after the staff changes.
 */
#include "view/employee/WebEmployeeListPanel.h"

#include "components/DeviceLook.h"
#include "lang/Texts.h"
#include "model/EmployeeModelLocator.h"
#include "net/message/c2s/EmployeeCGMessage.h"
#include "shell/events/TutorialEvents.h"
#include "utils/ColorUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"

namespace {

constexpr Rect listArea{20, 50, 292, 316}, hintArea{30, 160, 268, 90};
constexpr double rowPitch = 80;

}  // namespace

void WebEmployeeListPanel::initPanel() {
    initBackground("web328_381PanelBg");
    setTitle(tr(213));  // Send List
    showCloseBtn();
    rows_ = add(RowList<IdleEmployeeRow>::create(
                    {.step = {0, rowPitch}, .view = listArea.size()},
                    {.make = {this, &WebEmployeeListPanel::makeRow}, .fill = {this, &WebEmployeeListPanel::fillRow}}),
                listArea.topLeft());
    // No employee now. Click Employee button to recruit a new employee.
    hint_ = addLabel(this, tr(512), hintArea,
                     {.size = deviceLook().text.content,
                      .color = ColorUtil::RGB_BROWN,
                      .align = Align::Center,
                      .multiline = true,
                      .touchable = true,
                      .markup = true});
    // The hint's text can carry a link, whose code goes on to the link manager.
    hint_->linkActivated.connect(this, [](const std::string& code) { LinkManager::link(code); });
}

void WebEmployeeListPanel::chooseForBranch(Long branchId) {
    openFromCompanyId = branchId;
    updateList();
}

void WebEmployeeListPanel::updateList() {
    const auto* staff = EmployeeModelLocator::getInstance();
    // The ids are rebuilt in full before `setCount`, since filling a row indexes into them.
    idle_.clear();
    for (const Long id : staff->employeeIdList()) {
        if (staff->getEmployeeModel(id)->ecompanyid == Long()) idle_.push_back(id);
    }
    rows_->setCount(int(idle_.size()));
    hint_->setVisible(idle_.empty());
    // An empty list shows the hint and announces nothing.
    if (!idle_.empty()) NResponder::dispatch(ApplicationCMD::DATA_GOT);
}

void WebEmployeeListPanel::fillRow(IdleEmployeeRow& row, int position) {
    row.setData(EmployeeModelLocator::getInstance()->getEmployeeModel(idle_[std::size_t(position)]));
}

void WebEmployeeListPanel::sendToBranch(Long employeeId) {
    // The request goes out first, then this panel makes way for the branch window.
    EmployeeCGMessage::CG_EMPLOYEE_SEND(employeeId, openFromCompanyId);
    close();
    Doors::open(PanelType::PANEL_SUBCOMPANY);
}
