#include "app/Feature.h"
#include "components/Button.h"
#include "components/Pick.h"
#include "components/Scroller.h"
#include "components/TapBar.h"
#include "handler/EmployeeHandler.h"
#include "model/EmployeeModelLocator.h"
#include "model/ModelWriter.h"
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
void openStaff(const Opening& opening);
constexpr Door doors[] = {{PanelType::PANEL_EMPLOYEE, &openStaff}};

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

using namespace MainFuncButtonType;

/// What the window opens at, as `Opening::page`: the whole staff, rather than the choice that a branch last asked
/// for; the list or the hire page, which the phone turns to only while nobody is employed; or hiring.
enum StaffOpening { wholeStaff, listWhileNobody, hireWhileNobody, hiring };

/// The phone's window shows its pages; the tablet's shows both at once, and fills them. The tablet's hire tab link
/// (5) asks for the tutorial.
struct Look {
    void (*show)(IEmployeePanel& panel, int opening);
    int hireTabGuide;
};
void showOnPhone(IEmployeePanel& panel, int opening) {
    if (opening == hiring) return panel.showMsgPanel(StaffPage::Hire);
    if (!EmployeeModelLocator::getInstance()->employeeIdList().empty()) return;
    panel.showMsgPanel(opening == listWhileNobody ? StaffPage::List : StaffPage::Hire);
}
void showOnTablet(IEmployeePanel& panel, int opening) {
    panel.updatePanelData();
    if (opening == hireWhileNobody || opening == hiring) panel.updateHireInfo();
}
constexpr Look phoneLook{.show = &showOnPhone, .hireTabGuide = 0};
constexpr Look tabletLook{.show = &showOnTablet, .hireTabGuide = EMPLOYEE};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

void openStaff(const Opening& opening) {
    PanelManager& panels = *PanelManager::getInstance();
    const auto panel = panels.getPanelByType<IEmployeePanel>(PanelType::PANEL_EMPLOYEE);
    if (!panel) return;
    if (opening.page == wholeStaff) panel->leaveBranchChoice();
    panels.showPanel(PanelType::PANEL_EMPLOYEE);
    look().show(*panel, opening.page);
    Doors::checkGuide(opening);
}

constexpr FunctionRow functions[] = {
    {Bar::Lower, EMPLOYEE, 13, "ipadMainsceneEmployee", "webMainsceneEmployee", FunctionRow::guide, &openStaff},
};

template <int code, StaffOpening page>
void followLink(const LinkManager::Arguments&) {
    Doors::openByLink(PanelType::PANEL_EMPLOYEE, code, {.page = page});
}

constexpr LinkManager::Row links[] = {
    {5,
     [](const LinkManager::Arguments&) {
         Doors::openByLink(PanelType::PANEL_EMPLOYEE, 5, {.guide = look().hireTabGuide, .page = hireWhileNobody});
     }},
    {8, &followLink<8, listWhileNobody>},
    {31, &followLink<31, hiring>},
    {36, &Doors::follow<PanelType::PANEL_EMPLOYEE, 36>},
    {50, &Doors::follow<PanelType::PANEL_EMPLOYEE, 50>},
};

const Feature employee{"employee",
                       {
                           .screens = &addScreens,
                           .doors = doors,
                           .functions = functions,
                           .anchors = &addAnchors,
                           .messages = [](const MessageRows& add) { add.family<EmployeeGCMessage, EmployeeHandler>(); },
                           .links = links,
                           .forgetRole = [](bool) { EmployeeModelLocator::edit(ModelWriter())->clear(); },
                       }};

}  // namespace
