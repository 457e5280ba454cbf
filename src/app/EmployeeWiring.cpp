#include "app/Feature.h"
#include "components/Button.h"
#include "components/Scroller.h"
#include "components/TapBar.h"
#include "handler/EmployeeHandler.h"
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

const Feature employee{"employee",
                       {
                           .screens = &addScreens,
                           .anchors = &addAnchors,
                           .messages = [](const MessageRows& add) { add.family<EmployeeGCMessage, EmployeeHandler>(); },
                       }};

}  // namespace
