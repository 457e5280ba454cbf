/*
 * Shows what the next company level allows and what it requires, or a congratulation at the top
 * level. build lays out both in the same place and hides them, and setData shows one of the two
 * and fills in the terms. The Upgrade button and the link in the map's line each send a request of
 * their own; setData enables the button according to the terms.
 */
#include "view/company/CompanyUpgradeInfo.h"

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/MoneyItem.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/MessageType.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "net/message/c2s/QuestCGMessage.h"
#include "net/message/s2c/CompanyGCMessage.h"
#include "platform/text/Markup.h"
#include "shell/events/CompanyEvents.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"

namespace {

Color colorOf(bool met) { return met ? ColorUtil::RGB_GREEN : ColorUtil::RGB_RED; }

// Checks no condition itself; it relies on setData, which enables the button only when both are
// met.
void upgradeCompany() {
    CompanyCGMessage::CG_COMPANY_UPGRADE();
    MaskLoading::awaitReply(MaskLoadingType::COMPANY_UPGRADE, {MessageType::GC_COMPANY_UPGRADE});
}

// Worked out when build calls titleSize(), so it follows the device's content size and stays 2
// above it.
int webTitleSize() { return deviceLook().text.content + 2; }

constexpr CompanyUpgradeInfoBase::Look companyUpgradeInfoLook{.line = "companyLine",
                                                              .buttonSkin = "button",
                                                              .textSize = 32,
                                                              .titleSize = 32,
                                                              .firstRow = {30, 142, 460, 38},
                                                              .buttonY = 442,
                                                              // At 32 a map's name of 20 letters stands at 0.76 of
                                                              // its size, and one of 23 is cut.
                                                              .mapTextSize = 24};
// At the text's own 32 the required revenue runs out of the window and the map's line is cut.
constexpr CompanyUpgradeInfoBase::Look webCompanyUpgradeInfoLook{.line = "webCompanyLine",
                                                                 .buttonSkin = "webButtonYellow",
                                                                 .textSize = TextStyle::WEB_CONTENT_TEXT_SIZE,
                                                                 .titleSize = webTitleSize,
                                                                 .firstRow = {30, 100, 270, 32},
                                                                 .buttonY = 366};

}  // namespace

CompanyUpgradeInfo::CompanyUpgradeInfo() : CompanyUpgradeInfoBase(companyUpgradeInfoLook) {}

WebCompanyUpgradeInfo::WebCompanyUpgradeInfo() : CompanyUpgradeInfoBase(webCompanyUpgradeInfoLook) {}

CompanyUpgradeInfoBase::CompanyUpgradeInfoBase(const Look& look) : look_(look) {}

void CompanyUpgradeInfoBase::build() {
    const Look& look = look_;
    terms_ = add(make<Sprite>());
    // Rows are counted in heights of the first one, and fractions make the gaps. On the phone row
    // 4.5 lies at 142 + 4.5 * 38 = 313, and row 6.5 at 389 ends at 427, above the button at 442.
    const auto row = [&](double index) { return look.firstRow.moved({0, index * look.firstRow.height}); };
    const Label title{.size = look.titleSize(), .color = ColorUtil::TitleLableColor};
    const Label body{.size = look.textSize(), .color = ColorUtil::RGB_BROWN, .touchable = true};

    addLabel(terms_, tr(276), row(0), title);  // After Upg.
    // A white card of ours under the allowances, on which their green counts read beside the brown.
    addFrame(terms_, "companyAllowancesCard", row(1).united(row(3)).inflated(8, 2));
    // Row 0 holds the title, so allowance 0 goes to row 1, the first on the card.
    for (std::size_t i = 0; i < allowances_.size(); ++i)
        allowances_[i] = addLabel(terms_, "", row(double(i) + 1), body);
    addPicture(terms_, look.line, row(4.15).topLeft());
    addLabel(terms_, tr(278), row(4.5), title);                    // Req.
    const auto caption = addLabel(terms_, tr(9), row(5.5), body);  // 1. Company Rev.:
    requiredIncome_ =
        addCostLine(terms_, caption, MoneyKind::Gold, {.offset = {look.textSize() * 1.6, 0}, .size = look.textSize()});
    Label mapLine = body;
    // 0 stands for the body's own size.
    if (look.mapTextSize != 0) mapLine.size = look.mapTextSize;
    mapCondition_ = addLabel(terms_, "", row(6.5), mapLine);
    // The link carries the enemyId that setData wrote into it as text, hence the toInt.
    mapCondition_->linkActivated.connect(
        this, [](const std::string& enemyId) { QuestCGMessage::CG_GET_ENEMY_ROUTE(toInt(enemyId)); });
    upgrade_ = terms_->add(Button::create(tr(272), {this, &upgradeCompany}, {.skin = look.buttonSkin}),
                           {0, look.buttonY});  // Upgrade
    // Needs the finished button, whose width is not known before. The 0 above gives way to the
    // middle of the rows, 30 + 460 / 2 = 260 on the phone and 165 on the tablet.
    centerAt(upgrade_, look.firstRow.center().x);
    // Neither half shows before setData knows which applies.
    terms_->setVisible(false);

    const std::string praise = tr(578) + StringUtil::rstrip(Joins::lineJoin()) + "<br/>" +
                               Joins::words(tr(579), colored(tr(580), 0xF74600)) +
                               "！";  // Congrats, Company reached, the top lv
    // Added to the tab and not to terms_, because it shows just when terms_ is hidden.
    congratulation_ = addLabel(this, praise, row(3).united(row(5)),
                               {.size = title.size,
                                .color = ColorUtil::RGB_BROWN,
                                .align = Align::Center,
                                .multiline = true,
                                .leading = 8,
                                .markup = true});
    congratulation_->setVisible(false);
}

void CompanyUpgradeInfoBase::setData(const gc::GC_COMPANY_CAN_UPGRADE& terms) {
    // Only 1 means the top level; for any other value the terms show. The lines below fill them in
    // either case.
    congratulation_->setVisible(terms.isBest == 1);
    terms_->setVisible(terms.isBest != 1);

    const auto allowance = [](int textId, int count) {
        return tr(textId) + colored(std::to_string(count), ColorUtil::RGB_GREEN);
    };
    allowances_[0]->setMarkup(allowance(585, terms.nextEmployeeNum));   // 1. Employee:
    allowances_[1]->setMarkup(allowance(583, terms.nextBranchNum));     // 2. Branch:
    allowances_[2]->setMarkup(allowance(582, terms.nextSecretaryNum));  // 3. Secretary:

    requiredIncome_->setHtmlText(colored(std::to_string(terms.requireIncome), colorOf(terms.isReachIncome == 1)));
    // The map's name is escaped first, so that a "<" in it is not read as markup; escaping after
    // lettered and linked would spoil their own tags.
    const std::string link =
        linked(std::to_string(terms.enemyId), lettered(escapeMarkup(terms.requireMap), {.bold = true}));
    mapCondition_->setMarkup(colored("2、", ColorUtil::TitleLableColor) +
                             colored(link, colorOf(terms.isReachMap != 0)) + " " + tr(584) + "100%");  // Market Share:
    // Both conditions have to hold: with the revenue reached but not the map, 1 and 0, the button
    // stays off.
    upgrade_->setEnable(terms.isReachIncome != 0 && terms.isReachMap != 0);
}
