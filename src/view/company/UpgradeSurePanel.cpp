/*
 * Asks the player to confirm the price, in diamonds and gold, of taking a branch to the highest
 * level it can reach. layOut creates the fields and keeps the parts of the level's wording that
 * differ between the layouts. setData then joins those parts with the reachable level and fills in
 * both amounts, so it needs layOut to have run. Agreement is passed on through accept().
 */
#include "view/company/UpgradeSurePanel.h"

#include <fmt/format.h>

#include "components/MoneyItem.h"
#include "lang/Texts.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "net/message/s2c/CompanyGCMessage.h"
#include "view/common/Labels.h"

namespace {

constexpr OneKeyUpgradeBase::Look upgradeSurePanelLook{.beforeLevel = " ",
                                                       .levelCaption = 0,
                                                       .levelSize = 0,
                                                       .headingSize = 26,
                                                       .textSize = 24,
                                                       .reach = {40, 6, 420, 40},
                                                       .priceHeading = {40, 66, 420, 40},
                                                       .note = {40, 184, 420, 68},
                                                       .diamonds = {80, 122},
                                                       .gold = {260, 122}};
// The break before the level makes two lines of text, for which reach leaves a height of 46 at a
// heading size of 18.
constexpr OneKeyUpgradeBase::Look webUpgradeSurePanelLook{.beforeLevel = "<br>",
                                                          .levelCaption = 10221,  // Branch Lv
                                                          .levelSize = 14,
                                                          .headingSize = 18,
                                                          .textSize = 14,
                                                          .reach = {20, -28, 240, 46},
                                                          .priceHeading = {20, 18, 240, 26},
                                                          .note = {16, 72, 248, 38},
                                                          .diamonds = {52, 46},
                                                          .gold = {146, 46}};

}  // namespace

void UpgradeSurePanel::initContent() { layOut(upgradeSurePanelLook); }

void WebUpgradeSurePanel::initContent() { layOut(webUpgradeSurePanelLook); }

void OneKeyUpgradeBase::layOut(const Look& look) {
    // White for the prompt's dark ground, where the text's own black does not read.
    const Label heading{.size = look.headingSize, .color = 0xFFFFFF, .multiline = true};
    // The offset grows with the text: 24 * 1.7 = 40.8 in the first look, 14 * 1.7 = 23.8 in the
    // web look.
    const MoneyLook money{.offset = {look.textSize * 1.7, 0}, .size = look.textSize, .tip = true};
    beforeLevel_ = look.beforeLevel;
    // The space belongs to the caption, so a look without a caption starts straight at the level.
    levelCaption_ = look.levelCaption ? tr(look.levelCaption) + " " : "";
    levelSize_ = look.levelSize;
    reach_ = addLabel(this, "", look.reach, heading);
    addLabel(this, tr(10220), look.priceHeading, heading);  // Upg.Cost
    diamonds_ = add(make<MoneyItem>(MoneyKind::Diamond, money), look.diamonds);
    gold_ = add(make<MoneyItem>(MoneyKind::HudGold, money), look.gold);
    // Upg.cost: cost to clear CD+commission charges
    addLabel(this, tr(10222), look.note,
             {.size = look.textSize, .color = 0x33FF00, .align = Align::Center, .multiline = true});
}

void OneKeyUpgradeBase::setData(const gc::GC_BRANCH_UPGRADE_ONE_KEY_INFO& offer) {
    // Set as markup because beforeLevel_ may be a line break tag and the level can have its own
    // size. For level 7 the first look gives the heading, a space and Lv.7; the web look puts the
    // caption and Lv.7 on a new line in size 14.
    reach_->setMarkup(tr(10219) + beforeLevel_ +  // Can upgrade to
                      lettered(fmt::format("{}Lv.{}", levelCaption_, offer.reachableLevel), {.size = levelSize_}));
    // The first element names the pair's type, which lets the second be a bare brace list. Both
    // amounts are therefore held in one type.
    for (const auto& [display, amount] : {std::pair(diamonds_, offer.diamondCost), {gold_, offer.goldCost}}) {
        display->setText(std::to_string(amount));
        // The item holds the number apart from its text, so the two must change together.
        display->detailMoney = amount;
    }
}

void OneKeyUpgradeBase::onOk() {
    // close() is called first, so anything that accept() sets off comes after it.
    close();
    accept();
}
