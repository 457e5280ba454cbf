/*
 * Feeds one branch to a details page and a revenue page, and opens the upgrade prompt for that
 * same branch. Each initPanel builds the pages of its own layout, and initPages subscribes to the
 * messages that drive them. setData keeps the branch in currentSubCompany, and offerUpgrade relies
 * on it, since the upgrade terms reach the prompt together with that branch's id.
 */
#include "view/company/SubCompanyPanel.h"

#include "components/TapBar.h"
#include "lang/Texts.h"
#include "net/message/data/CompanyData.h"
#include "net/message/s2c/CompanyGCMessage.h"
#include "shell/events/CompanyEvents.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/company/IBranchUpgradePrompt.h"
#include "view/company/SubCompanyIncomeInfo.h"
#include "view/company/SubCompanyInfo.h"

namespace {

constexpr int branchTab = 0;

}  // namespace

void SubCompanyPanel::initPanel() {
    initBackground("panel520_520Bg");
    initPages(make<SubCompanyInfo>(), make<SubCompanyIncomeInfo>());
}

void SubCompanyPanel::setData(const Ref<const BranchModel>& branch) {
    SubCompanyPanelBase::setData(branch);
    NResponder::dispatch(ApplicationCMD::SUBCOMPANY_PANEL_DATA_GOT);
}

void WebSubCompanyPanel::initPanel() {
    initBackground("web308_354WithTabPanelBg");
    initPages(make<WebSubCompanyInfo>(), make<WebSubCompanyIncomeInfo>());
}

void SubCompanyPanelBase::initPages(Ref<SubCompanyInfoBase> info, Ref<SubCompanyIncomeInfoBase> income) {
    // Stored before addTabs, which selects the first tab and so has tapHandler show info_.
    info_ = std::move(info);
    income_ = std::move(income);
    addTabs(tr(73), tr(293));  // Branch, Revenue
    // setData is virtual, so for SubCompanyPanel this runs the override that also dispatches
    // SUBCOMPANY_PANEL_DATA_GOT.
    NResponder::add(ApplicationCMD::SUBCOMPANY_INFO, this, &SubCompanyPanelBase::setData);
    NResponder::add(ApplicationCMD::SUBCOMPANY_UPGRADE, this, &SubCompanyPanelBase::offerUpgrade);
    NResponder::add(ApplicationCMD::SUBCOMPANY_DIMENSION, info_, &SubCompanyInfoBase::showDimensionInfo);
}

void SubCompanyPanelBase::tapHandler(int index) {
    page_ = index;
    index == branchTab ? showPage(info_) : showPage(income_);
}
void SubCompanyPanelBase::showSubCompanyInfoTap() { tabs_->selectIndex(branchTab); }

void SubCompanyPanelBase::setData(const Ref<const BranchModel>& branch) {
    currentSubCompany = branch;
    info_->setData(*branch);
    income_->setData(*branch);
    // page_ outlives the data, so new data keeps the current tab, and a page chosen through
    // setCurrentPage takes effect here.
    tabs_->selectIndex(page_);
    setTitle(branch->qualifyName);
}

void SubCompanyPanelBase::offerUpgrade(const gc::GC_BRANCH_CAN_UPGRADE& terms) {
    // Terms that arrive before any branch are dropped, since there is no id to hand to the prompt.
    if (!currentSubCompany) return;
    const auto prompt =
        PanelManager::getInstance()->showPromptPanel<IBranchUpgradePrompt>(PanelType::PANEL_SUBCOMPANY_UPGRADE);
    if (!prompt) return;
    prompt->setCurrentBranchCompanyId(currentSubCompany->branchId);
    prompt->setData(terms);
}
