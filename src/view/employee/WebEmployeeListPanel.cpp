#include "view/employee/WebEmployeeListPanel.h"

#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/EmployeeModelLocator.h"
#include "net/message/c2s/EmployeeCGMessage.h"
#include "shell/events/TutorialEvents.h"
#include "utils/ColorUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/LinkManager.h"
#include "view/employee/EmployeeRow.h"

namespace {

constexpr Rect listArea{20, 50, 292, 316}, hintArea{30, 160, 268, 90};
constexpr double rowPitch = 80;

}  // namespace

void WebEmployeeListPanel::initPanel() {
    initBackground("web328_381PanelBg");
    setTitle(tr(213));  // Send List
    showCloseBtn();
    scroller = add(make<Scroller>(listArea.size(), DirectionType::VERTICAL), listArea.topLeft());
    // No employee now. Click Employee button to recruit a new employee.
    hint_ = addLabel(this, tr(512), hintArea,
                     {.size = TextStyle::WEB_CONTENT_TEXT_SIZE(),
                      .color = ColorUtil::RGB_BROWN,
                      .align = Align::Center,
                      .multiline = true,
                      .touchable = true,
                      .markup = true});
    hint_->linkActivated.connect(this, [](const std::string& code) { LinkManager::link(code); });
}

void WebEmployeeListPanel::chooseForBranch(Long branchId) {
    openFromCompanyId = branchId;
    updateList();
}

void WebEmployeeListPanel::updateList() {
    const auto* staff = EmployeeModelLocator::getInstance();
    rowHolder_->removeChildren();
    std::size_t count = 0;
    for (const Long id : staff->employeeIdList()) {
        const auto employee = staff->getEmployeeModel(id);
        if (employee->ecompanyid != Long()) continue;
        if (count == rows_.size())
            rows_.push_back(make<IdleEmployeeRow>(EmployeeRow::Tap{this, &WebEmployeeListPanel::sendToBranch}));
        rowHolder_->add(rows_[count], {0, double(count) * rowPitch})->setData(employee);
        ++count;
    }
    scroller->setViewport(rowHolder_);
    hint_->setVisible(count == 0);
    if (count > 0) NResponder::dispatch(ApplicationCMD::DATA_GOT);
}

void WebEmployeeListPanel::sendToBranch(Long employeeId) {
    EmployeeCGMessage::CG_EMPLOYEE_SEND(employeeId, openFromCompanyId);
    close();
    PanelManager::getInstance()->showPanel(PanelType::PANEL_SUBCOMPANY);
}
