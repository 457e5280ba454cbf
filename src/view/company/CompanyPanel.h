/*
 * Declares the company window: a base with the two pages and their events, and a phone and a
 * tablet class that supply background and pages through initPanel.
 */
#pragma once

#include "view/company/TwoTabPanel.h"
#include "view/contracts/CompanyScreens.h"

class CompanyInfoBase;
class CompanyUpgradeInfoBase;
namespace gc {
struct GC_COMPANY_CAN_UPGRADE;
}

/// The company window. It follows the company's events whether or not it is shown.
class CompanyPanelBase : public TwoTabPanel, public ICompanyPanel {
public:
    void showCompanyUpgradeinfo() override;

protected:
    void willShow() override;
    CompanyPanelBase() : TwoTabPanel(PanelType::PANEL_COMPANY) {}
    // Has to run before the window is shown or tapped, since the other methods use both pages
    // without a null check.
    void initPages(Ref<CompanyInfoBase> info, Ref<CompanyUpgradeInfoBase> upgrade);
    void tapHandler(int index) override;

private:
    void showCompany();
    void showUpgradeTerms(const gc::GC_COMPANY_CAN_UPGRADE& terms);

    Ref<CompanyInfoBase> info_;
    Ref<CompanyUpgradeInfoBase> upgrade_;
};

class CompanyPanel final : public CompanyPanelBase {
    void initPanel() override;
};

class WebCompanyPanel final : public CompanyPanelBase {
public:
    void refreshCurrentTapInfo() override;

private:
    void initPanel() override;
};
