/*
 * Runs the company window with its Info and Upgrade tabs on phone and tablet. Each initPanel
 * chooses a background and the two pages, and initPages stores them, adds the tabs and subscribes
 * to the company's events. A tap on the Upgrade tab shows the page and asks for the terms; they
 * arrive with COMPANY_UPGRADE_INFO, and showUpgradeTerms fills them in.
 */
#include "view/company/CompanyPanel.h"

#include "components/TapBar.h"
#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "net/message/s2c/CompanyGCMessage.h"
#include "shell/events/CompanyEvents.h"
#include "view/common/frame/MaskLoading.h"
#include "view/company/CompanyInfo.h"
#include "view/company/CompanyUpgradeInfo.h"

namespace {

constexpr int infoTab = 0, upgradeTab = 1;

}  // namespace

void CompanyPanel::initPanel() {
    initBackground("panel520_520Bg");
    initPages(make<CompanyInfo>(), make<CompanyUpgradeInfo>());
}

void WebCompanyPanel::initPanel() {
    initBackground("web328_421WithTabPanelBg");
    initPages(make<WebCompanyInfo>(), make<WebCompanyUpgradeInfo>());
}

// Treated as a tap on the selected tab, so on the Upgrade tab it asks for the terms again.
void WebCompanyPanel::refreshCurrentTapInfo() { tapHandler(tabs_->currentSelectedIndex()); }

void CompanyPanelBase::initPages(Ref<CompanyInfoBase> info, Ref<CompanyUpgradeInfoBase> upgrade) {
    info_ = std::move(info);
    upgrade_ = std::move(upgrade);
    showCompany();
    addTabs(tr(93), tr(91));  // Info, Upgrade
    NResponder::add(ApplicationCMD::COMPANY_INFO, this, &CompanyPanelBase::showCompany);
    // Goes straight to the page, so info_ has to be set by now.
    NResponder::add(ApplicationCMD::COMPANY_WITHDRAW, info_, &CompanyInfoBase::setWithdrawData);
    NResponder::add(ApplicationCMD::COMPANY_UPGRADE_INFO, this, &CompanyPanelBase::showUpgradeTerms);
    NResponder::add(ApplicationCMD::SUBCOMPANY_UPGRADE_SUCCESS, info_, &CompanyInfoBase::refreshCompanyIncome);
}

void CompanyPanelBase::willShow() {
    // The counts of staff change without any company event, and another role brings another cool-down queue.
    info_->refresh();
}

void CompanyPanelBase::tapHandler(int index) {
    if (index == infoTab) {
        info_->refresh();
        return showPage(info_);
    }
    showPage(upgrade_);
    CompanyCGMessage::CG_COMPANY_CAN_UPGRADE();
    MaskLoading::awaitReply(MaskLoadingType::COMPANY_UPGRADE_INFO, {MessageType::GC_COMPANY_CAN_UPGRADE});
}

void CompanyPanelBase::showCompanyUpgradeinfo() { tabs_->selectIndex(upgradeTab); }

void CompanyPanelBase::showCompany() {
    info_->setCompanyData();
    if (const auto company = CompanyModelLocator::getInstance()->getCompanyModel()) setTitle(company->name);
}

void CompanyPanelBase::showUpgradeTerms(const gc::GC_COMPANY_CAN_UPGRADE& terms) {
    // Does not call tapHandler: that would send CG_COMPANY_CAN_UPGRADE again, and each reply would
    // call for another.
    tabs_->onlySetSelectedTab(upgradeTab);
    showPage(upgrade_);
    upgrade_->setData(terms);
}
