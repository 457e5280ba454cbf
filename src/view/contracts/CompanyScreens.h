#pragma once

#include "platform/Ref.h"

struct BranchModel;

/// `PANEL_COMPANY`
class ICompanyPanel {
public:
    virtual ~ICompanyPanel() = default;
    /// Moves on to the upgrade tab when the first tab is selected.
    virtual void showCompanyUpgradeinfo() = 0;
    /// Tablet only: runs the selected tab again.
    virtual void refreshCurrentTapInfo() {}
};

/// `PANEL_SUBCOMPANY`
class ISubCompanyPanel {
public:
    virtual ~ISubCompanyPanel() = default;
    virtual void showSubCompanyInfoTap() = 0;

    /// The branch that an offer of an upgrade is for. The map sets it before it asks for one.
    Ref<BranchModel> currentSubCompany;
};
