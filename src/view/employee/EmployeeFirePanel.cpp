/*
 * Lays out the dismissal prompt, fills it with an employee and carries out the answer. Each
 * subclass's initContent() passes its own table to layOut(), which creates the labels; setData()
 * then fills them and keeps the id that onOk() sends.
 */
#include "view/employee/EmployeeFirePanel.h"

#include "components/DeviceLook.h"
#include "lang/Texts.h"
#include "net/message/c2s/EmployeeCGMessage.h"
#include "net/message/data/EmployeeData.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/links/Doors.h"
#include "view/contracts/StaffScreens.h"

namespace {

constexpr FirePromptBase::Look employeeFirePanelLook{
    .textSize = 24, .question = {40, 14, 420, 110}, .name = {40, 134, 420, 38}, .compensation = {40, 182, 420, 38}};
// The question's top of -22 places it above the origin of the content; it ends at 46, two above
// the name.
constexpr FirePromptBase::Look webEmployeeFirePanelLook{.textSize = TextStyle::ROLE_NAME,
                                                        .question = {16, -22, 248, 68},
                                                        .name = {16, 48, 248, 26},
                                                        .compensation = {16, 76, 248, 26}};

}  // namespace

void EmployeeFirePanel::initContent() { layOut(employeeFirePanelLook); }

void WebEmployeeFirePanel::initContent() { layOut(webEmployeeFirePanelLook); }

void FirePromptBase::layOut(const Look& look) {
    // The question centred; the lines under it from the left, as a text stands.
    const Label white{.size = look.textSize(), .color = 0xFFFFFF, .multiline = true};
    // A copy, so that centring the question leaves the two lines below it unchanged.
    Label question = white;
    question.align = Align::Center;
    addLabel(this, tr(204), look.question, question);  // Fire this employee? If yes, you have to compensate.
    name_ = addLabel(this, "", look.name, white);
    compensation_ = addLabel(this, "", look.compensation, white);
}

// Must follow layOut(), which creates both labels. The name is tinted by quality, hence markup and
// not plain text.
void FirePromptBase::setData(const EmployeeModel& employee) {
    employeeId_ = employee.eid;
    name_->setMarkup(StringUtil::format(tr(382), inQualityColor(employee.ename, employee.enature)));  // Employee: {0}
    compensation_->setMarkup(StringUtil::format(tr(227), employee.efire));  // Compensation:{0} Gold
}

void FirePromptBase::onOk() {
    // Closes at once, without waiting for the server's answer.
    EmployeeCGMessage::CG_EMPLOYEE_FIRE(employeeId_);
    close();
}

void FirePromptBase::onCancel() {
    close();
    StaffDoor::open(StaffDoor::Way::AsItWas);
}
