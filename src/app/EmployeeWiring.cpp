#include "app/Feature.h"
#include "components/Button.h"
#include "components/Scroller.h"
#include "components/TapBar.h"
#include "handler/EmployeeHandler.h"
#include "model/EmployeeModelLocator.h"
#include "model/ModelWriter.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/contracts/StaffScreens.h"
#include "view/employee/CandidateCard.h"
#include "view/employee/EmployeeFirePanel.h"
#include "view/employee/EmployeeHireInfo.h"
#include "view/employee/EmployeeListInfo.h"
#include "view/employee/EmployeePanel.h"
#include "view/employee/EmployeeRow.h"
#include "view/employee/WebEmployeeListPanel.h"
#include "view/employee/WebEmployeePanel.h"

namespace {

using ReflectUtil::Addressable;

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.panel<EmployeePanel, WebEmployeePanel>(PANEL_EMPLOYEE);
    add.panel<void, WebEmployeeListPanel>(PANEL_EMPLOYEE_LIST);
    add.prompt<EmployeeFirePanel, WebEmployeeFirePanel>(PANEL_EMPLOYEE_FIRE);
}

void addAnchors() {
    Addressable<TapBar>("TapBar").member("itemList", &TapBar::itemList);
    Addressable<Scroller>("Scroller").member("viewport", &Scroller::viewport);
    anchor<EmployeePanel>("EmployeePanel")
        .member("tapBar", &EmployeePanel::tapBar)
        .member("employeeListInfo", &EmployeePanel::employeeListInfo);
    anchor<EmployeeListInfo>("EmployeeListInfo").member("list", &EmployeeListInfo::list);
    anchor<EmployeeHireInfo>("EmployeeHireInfo")
        .member("items", &EmployeeHireInfo::items)
        .member("hireButton", &EmployeeHireInfo::hireButton);
    anchor<WebEmployeeListPanel>("WebEmployeeListPanel").member("scroller", &WebEmployeeListPanel::scroller);
}

using GameConfig::isPhone;

/// The phone turns to the page only while nobody is employed.
void openStaff(StaffPage pageWithoutStaff) {
    const auto panel = LinkManager::open<IEmployeePanel>(PanelType::PANEL_EMPLOYEE);
    if (!panel) return;
    if (!isPhone()) return panel->updatePanelData();
    if (EmployeeModelLocator::getInstance()->employeeIdList().empty()) panel->showMsgPanel(pageWithoutStaff);
}

void openHiring(const LinkManager::Arguments& = {}) {
    const auto panel = LinkManager::open<IEmployeePanel>(PanelType::PANEL_EMPLOYEE);
    if (!panel) return;
    if (isPhone()) return panel->showMsgPanel(StaffPage::Hire);
    panel->updatePanelData();
    panel->updateHireInfo();
}

void openHireTab(const LinkManager::Arguments&) {
    if (isPhone()) return openStaff(StaffPage::Hire);
    openHiring();
    LinkManager::checkGuide(MainFuncButtonType::EMPLOYEE);
}

/// With the whole staff, rather than the choice that a branch last asked for.
void openAllStaff(const LinkManager::Arguments&) {
    const auto panel = PanelManager::getInstance()->getPanelByType<IEmployeePanel>(PanelType::PANEL_EMPLOYEE);
    if (isPhone() && panel && panel->openFromSubcompany) {
        panel->setListRefreshed(true);
        panel->showMsgPanel(StaffPage::List);
        panel->openFromSubcompany = false;
    }
    openStaff(StaffPage::Hire);
}

constexpr LinkManager::Row links[] = {
    {5, &openHireTab},   {8, [](const LinkManager::Arguments&) { openStaff(StaffPage::List); }},
    {31, &openHiring},   {36, &openAllStaff},
    {50, &openAllStaff},
};

const Feature employee{"employee",
                       {
                           .screens = &addScreens,
                           .anchors = &addAnchors,
                           .messages = [](const MessageRows& add) { add.family<EmployeeGCMessage, EmployeeHandler>(); },
                           .links = links,
                           .forgetRole = [](bool) { EmployeeModelLocator::edit(ModelWriter())->clear(); },
                       }};

}  // namespace
