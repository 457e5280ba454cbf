/*
 * Runs the employee window: server news goes to the detail and hiring pages first, then to the
 * hooks of the phone's panel. The phone's panel shows one page at a time, list, details or hiring,
 * and `showPage` swaps them and keeps the tab in step. The list is refilled lazily: changes set
 * `listStale_`, and the next turn to the list through `showMsgPanel` does the work. Choosing for a
 * branch uses the same list with a filter, which `willClose` lifts and `leaveBranchChoice` follows
 * with a refill.
 */
#include "view/employee/EmployeePanel.h"

#include "components/TapBar.h"
#include "lang/Texts.h"
#include "model/EmployeeModelLocator.h"
#include "net/message/c2s/EmployeeCGMessage.h"
#include "shell/events/EmployeeEvents.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/Labels.h"
#include "view/employee/EmployeeDetail.h"
#include "view/employee/EmployeeHireInfo.h"
#include "view/employee/EmployeeListInfo.h"

namespace {

constexpr int ownedTab = 0, hireTab = 1;
constexpr TabOptions tabShape{.width = 52, .height = 190, .gap = 8, .vertical = true, .textSize = 24};
constexpr Point tabsPlace{434, 100}, closePlace{436, 11}, emblemPlace{26, 12}, listPlace{31, 92}, hiringPlace{5, 38};
constexpr Rect sheet{18, 84, 418, 498};

}  // namespace

// Defined here because the header only declares the classes behind `detail_` and `hiring_`.
EmployeePanelBase::~EmployeePanelBase() = default;

void EmployeePanelBase::followStaff(Ref<EmployeeDetail> detail, Ref<HireInfoBase> hiring) {
    // Both pages are stored before the handlers are added, since the handlers use them unchecked.
    detail_ = std::move(detail);
    hiring_ = std::move(hiring);
    NResponder::add(ApplicationCMD::EMPLOYEE_INFO, this, &EmployeePanelBase::recordChanged);
    NResponder::add(ApplicationCMD::EMPLOYEE_INFO_UP_NATURE_CONDITION, this, &EmployeePanelBase::termsArrived);
    NResponder::add(ApplicationCMD::EMPLOYEE_CAN_HIRE_LIST, this, &EmployeePanelBase::candidatesArrived);
    NResponder::add(ApplicationCMD::EMPLOYEE_SORT_CHANGED, this, &EmployeePanelBase::staffChanged);
    NResponder::add(ApplicationCMD::EMPLOYEE_STATUS_CHANGED, this, &EmployeePanelBase::statusChanged);
}

void EmployeePanelBase::clear() { hiring_->forgetCount(); }

void EmployeePanelBase::recordChanged(const Ref<const EmployeeModel>& employee) {
    detail_->setData(employee);
    employeeChanged(employee);
}

void EmployeePanelBase::termsArrived(const gc::GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE& terms) {
    detail_->upNatureCondition(terms);
}

void EmployeePanelBase::candidatesArrived(const gc::GC_EMPLOYEE_CAN_TRADE& offer) {
    hiring_->setData(offer);
    offerShown();
}

void EmployeePanel::initPanel() {
    initBackground("questPanelbg");
    addPicture(this, "employeeEmblem", emblemPlace);
    showNoteCloseBtn();
    setCloseBtnPosition(closePlace.x, closePlace.y);
    tapBar = add(TapBar::create({this, &EmployeePanel::tabTapped}, tabShape), tabsPlace);
    // The tabs start at x 434 and the sheet ends at 18 + 418 = 436, so the sheet, added later,
    // overlaps their edge by 2.
    addFrame(this, "employeeSheet", sheet);

    // The list is made before `followStaff`, because the staff handlers reach into it. No page is
    // shown yet; `showPage` adds the first.
    employeeListInfo = make<EmployeeListInfo>(Callback<void(Long)>{this, &EmployeePanel::openEmployee});
    employeeListInfo->setPosition(listPlace);
    const auto hiring = make<EmployeeHireInfo>();
    hiring->setPosition(hiringPlace);
    followStaff(make<EmployeeSingleInfo>(Callback<>{this, [this] { showMsgPanel(StaffPage::List); }}), hiring);

    tapBar->setTapItemSkin("employeeTabSelected", "employeeTabUnselected");
    tapBar->setBarData({tr(381), tr(401)});  // OWNED, HIRE
}

void EmployeePanel::tabTapped(int index) {
    showMsgPanel(index == ownedTab ? StaffPage::List : StaffPage::Hire);
    if (index == ownedTab) NResponder::dispatch(ApplicationCMD::TWEEN_COMPLETED);
}

void EmployeePanel::showMsgPanel(StaffPage page) {
    if (page == StaffPage::Hire) {
        // The offer is asked for on each turn to this page; the answer comes in through
        // `candidatesArrived`.
        EmployeeCGMessage::CG_EMPLOYEE_CAN_TRADE();
        return showPage(hiring_, hireTab);
    }
    // The exchange clears the flag as it reads it, so one change causes one refill. Both flags
    // start true, which makes the first filling a full one from the top.
    if (std::exchange(listStale_, false))
        employeeListInfo->setData(EmployeeModelLocator::getInstance()->employeeIdList(), listFromTop_);
    listFromTop_ = false;
    showPage(employeeListInfo, ownedTab);
}

void EmployeePanel::showPage(Node* page, int tab) {
    if (page_ != page) {
        // The removed page lives on, as the panel holds a Ref to each of the three; `page_` is
        // only a weak pointer.
        removeChild(page_);
        addChild(page_ = page);
    }
    // The old tab must be read before `onlySetSelectedTab` changes it. Going from the list to the
    // details stays under the owned tab and announces nothing.
    const bool backToOwned = tab == ownedTab && tapBar->currentSelectedIndex() == hireTab;
    tapBar->onlySetSelectedTab(tab);
    if (backToOwned) NResponder::dispatch(ApplicationCMD::TWEEN_COMPLETED);
}

void EmployeePanel::openEmployee(Long id) {
    const auto employee = EmployeeModelLocator::getInstance()->getEmployeeModel(id);
    if (!employee) return;
    // The details show what is already known at once; the upgrade terms follow in `termsArrived`.
    detail_->setData(employee);
    showPage(detail_, ownedTab);
    EmployeeCGMessage::CG_EMPLOYEE_CHECK_UPDATE_STAR_NATURE(id);
}

void EmployeePanel::chooseForBranch(Long branchId) {
    choseForBranch_ = true;
    // Branch and stale flag are set before the list is shown, or `showMsgPanel` would keep the
    // old, unfiltered rows.
    employeeListInfo->setOperateFlag(branchId);
    listStale_ = true;
    showMsgPanel(StaffPage::List);
}

void EmployeePanel::leaveBranchChoice() {
    if (!std::exchange(choseForBranch_, false)) return;
    // By now `willClose` should have cleared the branch, since a refill with it still set would
    // leave out those who serve. The stale flag is needed because closing does not refill the
    // list.
    setListRefreshed(true);
    showMsgPanel(StaffPage::List);
}

void EmployeePanel::willClose() { employeeListInfo->setOperateFlag(std::nullopt); }

void EmployeePanel::employeeChanged(const Ref<const EmployeeModel>& employee) {
    employeeListInfo->reshowEmployee(employee);
    // The next filling then stays by the changed employee, unless `staffChanged` asks for the top
    // first.
    listFromTop_ = false;
}

void EmployeePanel::termsArrived(const gc::GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE& terms) {
    const auto employee = EmployeeModelLocator::getInstance()->getEmployeeModel(terms.employeeId);
    // The answer may come after another employee was opened, so terms for one not on show are
    // dropped.
    if (!employee || !detail_->shows(employee->eid)) return;
    detail_->setData(employee);  // its stars may have changed in the meantime
    detail_->upNatureCondition(terms);
}

void EmployeePanel::offerShown() { NResponder::dispatch(ApplicationCMD::DATA_GOT); }

void EmployeePanel::staffChanged(bool fromTop, bool turnToList) {
    // The refill waits until the list is next asked for, unless `turnToList` asks for it now.
    listStale_ = true;
    listFromTop_ = fromTop;
    if (turnToList) showMsgPanel(StaffPage::List);
}

void EmployeePanel::statusChanged() { employeeListInfo->updateEmployeeStatus(); }
