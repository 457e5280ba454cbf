#pragma once

#include "view/company/TwoTabPanel.h"
#include "view/contracts/CompanyScreens.h"

class SubCompanyIncomeInfoBase;
class SubCompanyInfoBase;
namespace gc {
struct GC_BRANCH_CAN_UPGRADE;
}

/// The branch window. Shown or not, it turns the server's answers about a branch into screens.
class SubCompanyPanelBase : public TwoTabPanel, public ISubCompanyPanel {
public:
    void showSubCompanyInfoTap() override;
    void setCurrentPage(int page) override { page_ = page; }
    virtual void setData(const Ref<const BranchModel>& branch);

protected:
    SubCompanyPanelBase() : TwoTabPanel(PanelType::PANEL_SUBCOMPANY) {}
    void initPages(Ref<SubCompanyInfoBase> info, Ref<SubCompanyIncomeInfoBase> income);

private:
    void tapHandler(int index) override;
    void offerUpgrade(const gc::GC_BRANCH_CAN_UPGRADE& terms);

    Ref<SubCompanyInfoBase> info_;
    Ref<SubCompanyIncomeInfoBase> income_;
    int page_ = 0;
};

class SubCompanyPanel final : public SubCompanyPanelBase {
public:
    static inline Weak<SubCompanyPanel> ins;
    SubCompanyPanel() { ins = this; }

    /// Also tells the tutorial that the window shows data.
    void setData(const Ref<const BranchModel>& branch) override;

private:
    void initPanel() override;
};

class WebSubCompanyPanel final : public SubCompanyPanelBase {
    void initPanel() override;
};
