#pragma once

#include "shell/Long.h"
#include "view/contracts/NamedDoor.h"
#include "view/contracts/ScreenKeys.h"

/// The two pages of the employee window and of the secretary window.
enum class StaffPage { List, Hire };

/// The door of the secretary window (`app/SecretaryWiring.cpp`). Every way but the two held ones and the details' way
/// back asks the server for the heritage's state once the window is open: after the tutorial that the opening names,
/// and for the HUD's buttons before the one that the button asks for.
struct SecretaryDoor : NamedDoor {
    static constexpr ScreenKey key = PanelType::PANEL_SECRETARY;
    /// The window as it was: the server's answer, a screen that returns to it. The same without asking for anything
    /// (a picture of every screen). The list; the list as the window holds it; the hire page; the HUD's list button;
    /// the HUD's hire button, which is the phone's hiring window and the tablet's hire page; where equipment is put
    /// on, which is the phone's first secretary's details, and else the list; the window as it was, asking nothing, as
    /// the phone's details go back to it; the list as the heritage window goes back to it, whose turn to the list
    /// shows the tablet's details already.
    enum class Way {
        AsItWas,
        AsHeld,
        List,
        ListAsHeld,
        Hire,
        ListFromHud,
        HireFromHud,
        ToEquip,
        FromDetails,
        FromHeritage
    };
    static void open(Way way, const Opening& opening = {});
};

/// The door of the phone's details face of a secretary (`app/SecretaryWiring.cpp`), which the screen that shows it
/// hands its secretary.
struct SecretaryDetailsDoor : NamedDoor {
    static constexpr ScreenKey key = FaceType::FACE_SECRETARY_INFO;
    /// The face as it was, asking for nothing: a way back by its key, the server's answer. Shown by another screen (a
    /// secretary's bar, the bag's way to equip, the training's way back), asking for the heritage's buttons.
    enum class Way { AsItWas, WithHeritage };
    static void open(Way way, const Opening& opening = {});
};

/// The door of the staff window (`app/EmployeeWiring.cpp`).
struct StaffDoor : NamedDoor {
    static constexpr ScreenKey key = PanelType::PANEL_EMPLOYEE;
    /// The window as it was, a screen that returns to it; the whole staff, rather than the choice that a branch last
    /// asked for; the list or the hire page, which the phone turns to only while nobody is employed; hiring; or the
    /// window refilled, which the tablet fills again.
    enum class Way { AsItWas, WholeStaff, ListWhileNobody, HireWhileNobody, Hiring, Refilled };
    static void open(Way way, const Opening& opening = {});
};

/// `PANEL_EMPLOYEE`
class IEmployeePanel {
public:
    virtual ~IEmployeePanel() = default;

    // Phone only.
    virtual void showMsgPanel(StaffPage) {}
    // Tablet only.
    virtual void updatePanelData() {}
    virtual void updateHireInfo() {}

    /// Marks the list for rebuilding.
    virtual void setListRefreshed(bool stale) = 0;
    /// Phone only: where a branch last chose from the list, back to the whole staff, rebuilt.
    virtual void leaveBranchChoice() {}
};

/// Where a vacant seat of a branch leads: `PANEL_EMPLOYEE` on the phone, `PANEL_EMPLOYEE_LIST` on the tablet.
class IEmployeeChooser {
public:
    virtual ~IEmployeeChooser() = default;
    /// Lists the idle employees; the one that is tapped is sent to the branch.
    virtual void chooseForBranch(Long branchId) = 0;
};

/// `PANEL_SECRETARY`
class ISecretaryPanel {
public:
    virtual ~ISecretaryPanel() = default;
    virtual void showMsgPanel(StaffPage page) = 0;
    /// Hiring has opened, and gets its tab.
    virtual void resetTabBar() = 0;
    /// Phone only.
    virtual void showHirePanel() { showMsgPanel(StaffPage::Hire); }
    /// Tablet only.
    virtual void refreshSecretaryData() {}

    bool listRefreshed = true;  // the next `showMsgPanel(StaffPage::List)` rebuilds the list
};

/// `FACE_SECRETARY_LEARN` and `PANEL_SECRETARY_LEARN`
class ISecretaryLearn {
public:
    virtual ~ISecretaryLearn() = default;
    /// Asks the server for the learning places.
    virtual void updateData() = 0;
};
