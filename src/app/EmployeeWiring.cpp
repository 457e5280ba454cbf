/*
 * Wires the staff feature and decides what its window shows on opening. StaffDoor takes a way,
 * prepares the window, shows it and then lets the phone's or tablet's Look choose pages or fill
 * data. The bar button and five text links differ mainly in the way they pass. The phone's choice
 * depends on whether EmployeeModelLocator holds any employees, and that model is cleared when the
 * role is forgotten.
 */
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
    // The separate list window exists for the tablet; the phone's place is void because its list
    // is a page of EmployeePanel.
    add.panel<void, WebEmployeeListPanel>(PANEL_EMPLOYEE_LIST);
    add.prompt<EmployeeFirePanel, WebEmployeeFirePanel>(PANEL_EMPLOYEE_FIRE);
}
constexpr Door doors[] = {Doors::named<StaffDoor>()};

void addAnchors() {
    // TapBar and Scroller are general components, so these names reach their parts in whichever
    // window holds them.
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

/// The phone's window shows its pages; the tablet's shows both at once, and fills them. The tablet's hire tab link
/// (5) asks for the tutorial.
struct Look {
    void (*show)(IEmployeePanel& panel, StaffDoor::Way opening);
    int hireTabGuide;
};
void showOnPhone(IEmployeePanel& panel, StaffDoor::Way opening) {
    using enum StaffDoor::Way;
    // Hiring goes to the hire page however many employees there are, so it must be tested before
    // the staff list is looked at.
    if (opening == Hiring) return panel.showMsgPanel(StaffPage::Hire);
    // With three employees, a way such as ListWhileNobody or WholeStaff leaves the window on its
    // current page. Refilled leaves it there even with nobody employed.
    if (opening == Refilled || !EmployeeModelLocator::getInstance()->employeeIdList().empty()) return;
    // Reached with no employees: ListWhileNobody picks the list, while HireWhileNobody and
    // WholeStaff pick the hire page.
    panel.showMsgPanel(opening == ListWhileNobody ? StaffPage::List : StaffPage::Hire);
}
void showOnTablet(IEmployeePanel& panel, StaffDoor::Way opening) {
    using enum StaffDoor::Way;
    // The staff data is refreshed for every way that gets here, as the tablet has no page to
    // choose.
    panel.updatePanelData();
    // ListWhileNobody and WholeStaff leave the hire part as it is.
    if (opening == HireWhileNobody || opening == Hiring || opening == Refilled) panel.updateHireInfo();
}
constexpr Look phoneLook{.show = &showOnPhone, .hireTabGuide = 0};
constexpr Look tabletLook{.show = &showOnTablet, .hireTabGuide = EMPLOYEE};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void StaffDoor::open(Way page, const Opening& opening) {
    // The window is fetched before it is shown, so the branch choice can be dropped first. The
    // Look runs last, on a window already shown.
    enter(opening, [page](const Doorway& way) {
        // Returns before the Look runs, so neither the page nor the data changes when the player
        // comes back.
        if (page == Way::AsItWas) return void(way.showPanel(PanelType::PANEL_EMPLOYEE));
        const auto panel = PanelManager::getInstance()->getPanelByType<IEmployeePanel>(PanelType::PANEL_EMPLOYEE);
        if (!panel) return;
        // Only the whole-staff way drops a branch choice; the other ways keep one that is under
        // way.
        if (page == Way::WholeStaff) panel->leaveBranchChoice();
        way.showPanel(PanelType::PANEL_EMPLOYEE);
        look().show(*panel, page);
    });
}

namespace {

constexpr FunctionRow functions[] = {
    {.bar = Bar::Lower,
     .id = EMPLOYEE,
     .index = 13,
     .phoneSkin = "ipadMainsceneEmployee",
     .tabletSkin = "webMainsceneEmployee",
     .traits = FunctionRow::guide,
     .open = [](const Opening& opening) { StaffDoor::open(StaffDoor::Way::WholeStaff, opening); }},
};

// The way is a template argument because a link's function receives nothing but the link's
// arguments; each way used below becomes a function of its own.
template <StaffDoor::Way page>
void followLink(const LinkManager::Arguments&) {
    StaffDoor::open(page);
}

constexpr LinkManager::Row links[] = {
    {.code = 5,
     .follow =
         [](const LinkManager::Arguments&) {
             // The guide is read when the link is followed, since the tree is not known while the
             // constant table is built. The tablet gives EMPLOYEE, the phone 0.
             StaffDoor::open(StaffDoor::Way::HireWhileNobody, {.guide = look().hireTabGuide});
         }},
    {.code = 8, .follow = &followLink<StaffDoor::Way::ListWhileNobody>},
    {.code = 31, .follow = &followLink<StaffDoor::Way::Hiring>},
    {.code = 36, .follow = &followLink<StaffDoor::Way::WholeStaff>},
    {.code = 50, .follow = &followLink<StaffDoor::Way::WholeStaff>},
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
