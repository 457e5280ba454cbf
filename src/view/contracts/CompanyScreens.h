#pragma once

#include "platform/Callback.h"
#include "platform/Ref.h"
#include "view/contracts/NamedDoor.h"
#include "view/contracts/ScreenKeys.h"

namespace gc {
struct GC_BRANCH_UPGRADE_ONE_KEY_INFO;
}  // namespace gc

/// The door of the company window (`app/CompanyWiring.cpp`).
struct CompanyDoor : NamedDoor {
    static constexpr ScreenKey key = PanelType::PANEL_COMPANY;
    /// The window as it is (the cool-down row, the emergency's answer, the company on the map); renewed, as a text's
    /// link asks for it (the phone's over the company's map slid in first, the tablet's current tab refreshed); at its
    /// upgrade tab.
    enum class Way { AsItIs, Renewed, Upgrade };
    static void open(Way way, const Opening& opening = {});
};

/// The door of the branch window (`app/CompanyWiring.cpp`).
struct BranchesDoor : NamedDoor {
    static constexpr ScreenKey key = PanelType::PANEL_SUBCOMPANY;
    /// The window as it is (the staff's lists, the expansion, a branch on the map); at its branch tab, selected before
    /// it shows, as a text's link asks for it.
    enum class Way { AsItIs, BranchTab };
    static void open(Way way, const Opening& opening = {});
};

struct BranchModel;
struct WithdrawEventModel;

/// `PANEL_COMPANY`
class ICompanyPanel {
public:
    virtual ~ICompanyPanel() = default;
    /// Moves on to the upgrade tab when the first tab is selected.
    virtual void showCompanyUpgradeinfo() = 0;
    /// Tablet only: runs the selected tab again.
    virtual void refreshCurrentTapInfo() {}
};

/// `PANEL_EMERGENCY`: an emergency that the server sends with a collection.
class IEmergencyPanel {
public:
    virtual ~IEmergencyPanel() = default;
    virtual void setData(const WithdrawEventModel& event) = 0;

    /// What follows the answer. The screen that asks for a collection sets it as it asks; it ends with that screen.
    Callback<> answered;
};

/// `PANEL_UPGRADE_FOR_SURE`: the offer to upgrade a branch at once, which the server sends when the map asks for it.
class IOneKeyUpgradePrompt {
public:
    virtual ~IOneKeyUpgradePrompt() = default;
    virtual void setData(const gc::GC_BRANCH_UPGRADE_ONE_KEY_INFO& offer) = 0;

    /// What the OK button does. The map sets it as it asks, with the branch it asks for; it ends with the map's item.
    Callback<> accept;
};

/// `PANEL_SUBCOMPANY`
class ISubCompanyPanel {
public:
    virtual ~ISubCompanyPanel() = default;
    virtual void showSubCompanyInfoTap() = 0;
    /// The tab that the next branch record opens on; until it comes the window stays as it is.
    virtual void setCurrentPage(int page) = 0;

    /// The branch that an offer of an upgrade is for. The map sets it before it asks for one.
    Ref<const BranchModel> currentSubCompany;
};
