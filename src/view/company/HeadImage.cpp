/*
 * Draws one seat of a branch, with a head over a name plate, and handles taps on it. build creates
 * the picture and label, and setData fills them and remembers the branch and the employee's id.
 * That optional id decides everything afterwards: with it a tap asks the server to recall the
 * employee, without it a tap opens the list of employees and tells it which branch to choose for.
 */
#include "view/company/HeadImage.h"

#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/TipsHost.h"
#include "lang/Texts.h"
#include "net/message/c2s/EmployeeCGMessage.h"
#include "net/message/data/EmployeeData.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tips/TipsType.h"
#include "view/contracts/ScreenKeys.h"
#include "view/contracts/StaffScreens.h"

namespace {

// What differs between the two trees, including which window serves as chooser.
struct Look {
    const char *ground, *plate;
    Rect head, name;
    int textSize;
    PanelType chooser;  // the list of employees that a tap on a vacant seat opens
    bool tips;          // the head explains its tap in a tooltip
};
constexpr Look phoneLook{.ground = "touxiang",
                         .plate = "minggeItemName",
                         .head = {10, 7, 110, 110},
                         .name = {0, 125, 130, 28},
                         .textSize = 32,
                         .chooser = PanelType::PANEL_EMPLOYEE,
                         .tips = false};
constexpr Look tabletLook{.ground = "webHeadBg",
                          .plate = "webNameBg",
                          .head = {2, 9, 60, 60},
                          .name = {-6, 74, 76, 20},
                          .textSize = 13,
                          .chooser = PanelType::PANEL_EMPLOYEE_LIST,
                          .tips = true};
const Look& look() { return pickByTree(phoneLook, tabletLook); }
// Picture number used in place of an employee's own when the seat is vacant.
constexpr int vacantPicture = 0;

}  // namespace

HeadImage::HeadImage() {}

void HeadImage::build() {
    // The leading :: is needed because the local variable hides the function of the same name.
    const Look& look = ::look();
    addPicture(this, look.ground);
    head_ = add(make<GameImage>(GameImageType::EMPLOYEE_HEAD, true), look.head.topLeft());
    head_->setSize(look.head.width, look.head.height);
    addPicture(this, look.plate, look.name.topLeft());
    name_ = addLabel(this, "", look.name,
                     {.size = look.textSize, .color = 0xFFFFFF, .align = Align::Center, .outline = 0x000000});
}

void HeadImage::setData(Long branchId, const EmployeeModel* employee) {
    branchId_ = branchId;
    // Only the id is copied, so the seat does not depend on the model living beyond this call.
    employeeId_ = employee ? std::optional(employee->eid) : std::nullopt;
    head_->setImagePath(PathProxy::getEmployeeSmallHeadPath(employee ? employee->eimgid : vacantPicture));
    name_->setMarkup(employee ? inQualityColor(employee->ename, employee->enature) : tr(171));  // Vacant
}

// An occupied seat only sends the request; its picture changes when setData is next called.
void HeadImage::tapItem(Event&) {
    if (employeeId_) return EmployeeCGMessage::CG_EMPLOYEE_LEAVE(*employeeId_);
    // The phone's whole staff shows as it was, through its door, and chooses for the seat.
    const PanelType key = look().chooser;
    // The chooser must be brought up before it can be told the branch.
    Doors::back(key);
    PanelManager& panels = *PanelManager::getInstance();
    // If another window is current after that, the choice is dropped, so a chooser that is not on
    // show is never switched to choosing for this branch.
    if (panels.currentShowPanelType() != key) return;
    if (const auto chooser = panels.getPanelByType<IEmployeeChooser>(key)) chooser->chooseForBranch(branchId_);
}

// The tip follows the tap: sending an employee for a vacant seat, recalling one for an occupied
// seat.
void HeadImage::showTips(Event& event) {
    if (look().tips)
        TipsHost::showDicTips(isEmpty() ? TipsType::SEND_EMPLOYEE_TIPS : TipsType::LEAVE_EMPLOYEE_TIPS,
                              event.stagePoint);
}
