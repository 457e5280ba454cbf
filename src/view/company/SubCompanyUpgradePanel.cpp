/*
 * Shows what a branch earns at its next level and what getting there takes, then sends the upgrade
 * when the player agrees. Both layouts run the same layOut with different tables. It must come
 * before setData, which only writes into the three value fields and appends the unit that layOut
 * chose. The branch id arrives separately, through setCurrentBranchCompanyId, and is used by onOk.
 */
#include "view/company/SubCompanyUpgradePanel.h"

#include "lang/Texts.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "net/message/s2c/CompanyGCMessage.h"
#include "utils/StringUtil.h"
#include "utils/TimeString.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"

namespace {

constexpr BranchUpgradePromptBase::Look subCompanyUpgradePanelLook{.costCaption = 114,  // Cost: Time Rq.:
                                                                   .timeCaption = 114,
                                                                   .captionsAreLines = true,
                                                                   .textSize = 24,
                                                                   .boldHeadings = false,
                                                                   .firstRow = {56, 0, 400, 48},
                                                                   .coin = nullptr};
constexpr BranchUpgradePromptBase::Look webSubCompanyUpgradePanelLook{.costCaption = 113,  // Cost
                                                                      .timeCaption = 498,  // Time Req.
                                                                      .captionsAreLines = false,
                                                                      .textSize = 14,
                                                                      .boldHeadings = true,
                                                                      .firstRow = {32, -24, 226, 26},
                                                                      .coin = "webcoinIcon"};

}  // namespace

void SubCompanyUpgradePanel::initContent() { layOut(subCompanyUpgradePanelLook); }

void WebSubCompanyUpgradePanel::initContent() { layOut(webSubCompanyUpgradePanelLook); }

void BranchUpgradePromptBase::layOut(const Look& look) {
    // Rows stack downward by the first row's height: row 3, the cost, lies at 3 * 48 = 144 in the
    // first look and at -24 + 3 * 26 = 54 in the web look.
    const auto row = [&](int index) { return look.firstRow.moved({0, index * look.firstRow.height}); };
    const Label body{.size = look.textSize, .color = 0xFFFFFF},
        heading{.size = look.textSize, .color = 0xFFFFFF, .bold = look.boldHeadings};
    const auto addValue = [&](int index, const std::string& caption, const char* picture) {
        return addLabelRow(this, caption, row(index), body, {.column = look.firstRow.width / 2, .picture = picture});
    };
    // Kept for setData: without a coin picture this word follows the amount, with one the number
    // stands alone.
    unit_ = look.coin ? "" : tr(148);                 // Gold
    addLabel(this, tr(274), row(0), heading);         // After Upg.
    revenue_ = addValue(1, tr(75) + ":", look.coin);  // Basic Revenue
    addLabel(this, tr(278), row(2), heading);         // Req.
    const auto caption = [&](int textId, std::size_t line) {
        if (!look.captionsAreLines) return tr(textId) + ":";
        auto lines = StringUtil::split(tr(textId), '\n');
        // A translation with a single line would have no lines[1]; resizing gives it an empty
        // caption instead.
        lines.resize(2);
        return StringUtil::strip(lines[line]);
    };
    cost_ = addValue(3, caption(look.costCaption, 0), look.coin);
    time_ = addValue(4, caption(look.timeCaption, 1), nullptr);
}

void BranchUpgradePromptBase::setData(const gc::GC_BRANCH_CAN_UPGRADE& terms) {
    revenue_->setText(std::to_string(terms.nextIncome) + unit_);
    cost_->setText(std::to_string(terms.requireMoney) + unit_);
    // A cdTime of 90000 is passed on as 90.
    time_->setText(TimeString::getTimeString(terms.cdTime / 1000));
}

// The request carries the branch id and not the terms on display, and it goes out before either
// window closes.
void BranchUpgradePromptBase::onOk() {
    CompanyCGMessage::CG_BRANCH_UPGRADE(branchId_);
    close();
    PanelManager::getInstance()->closePanelByType(PanelType::PANEL_SUBCOMPANY);
}
