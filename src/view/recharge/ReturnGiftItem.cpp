/*
 * Shows one tier as a row of a return list, with its amount, prizes and pick button. The children
 * are made once in build, and setData afterwards only refills, moves, shows or hides them, so the
 * same row can be given one tier after another. Sizes and places come from one of two constant
 * looks, which pickByTree chooses. The button's handler reads the stored prize id when it runs, so
 * it reports the tier that was set last.
 */
#include "view/recharge/ReturnGiftItem.h"

#include "components/Button.h"
#include "components/MoneyItem.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/constants/ConstantType.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/recharge/PropTipsItem.h"

namespace {

constexpr ReturnGiftItem::Look phoneLook{
    .amount = {10, 34},
    .firstPrize = {130, 14},
    .button = {356, 28},
    .prizeStep = 76,
    .currencyStep = 100,
    .stackCurrencies = true,
    .textSize = 18,
    .tipsWidth = 245,
    .buttonSkin = "yellowSmallBtn",
    .turnsItsPage = true,
};
constexpr ReturnGiftItem::Look tabletLook{
    .amount = {8, 16},
    .firstPrize = {110, 2},
    .button = {440, 10},
    .prizeStep = 56,
    .currencyStep = 96,
    .stackCurrencies = false,
    .textSize = 12,
    .tipsWidth = 160,
    .buttonSkin = "webCommerceLittleBtnBg",
    .turnsItsPage = false,
};

constexpr int claimable = 1, notYet = 0, claimed = 2;

}  // namespace

void CurrencyFigure::build() {
    icon_ = add(make<Bitmap>());
    amount_ = addLabel(this, "", {}, {.size = textSize_, .color = 0xFFE38A});
}

// The picture and the text are set before the text is placed, because its place is worked out from
// both sizes. With an icon 30 wide and 24 high and a text 18 high, the text goes to x 34 and y 3;
// without an image it starts at x 0.
void CurrencyFigure::setData(int moneyType, int amount) {
    icon_->setImage(MoneyItem::getMoneyIcon(moneyType)->image());
    amount_->setText(StringUtil::getMoneyString(amount));
    amount_->setPosition(icon_->image() ? icon_->width() + 4 : 0,
                         (std::max(icon_->height(), amount_->height()) - amount_->height()) / 2);
}

const ReturnGiftItem::Look& ReturnGiftItem::look() { return pickByTree(phoneLook, tabletLook); }

void ReturnGiftItem::build() {
    const Look& look = this->look();
    amount_ = add(make<CurrencyFigure>(look.textSize), look.amount);
    for (std::size_t i = 0; i < prizes_.size(); ++i)
        prizes_[i] = add(make<PropTipsItem>(look.tipsWidth),
                         {look.firstPrize.x + double(i) * look.prizeStep, look.firstPrize.y});
    for (auto& currency : currencies_) currency = add(make<CurrencyFigure>(look.textSize));
    button_ = add(Button::create(tr(185), {this, [this](Button*) { pick_(prizeId_); }},  // Pick
                                 {.skin = look.buttonSkin, .swipesItsPage = look.turnsItsPage}),
                  look.button);
}

void ReturnGiftItem::setData(const ActivityChargeBondPrizeInfoList& tier) {
    const Look& look = this->look();
    prizeId_ = tier.prizeId;
    amount_->setData(ConstantType::MONEY_TYPE_ZHUAN_SHI, tier.bondNum);
    const auto& items = tier.activityChargeBondPrizeDataInfoList;
    // Every slot is visited however short the tier's list is, so that a slot filled by an earlier
    // tier is hidden again. Items after the second have no slot and are not shown.
    for (std::size_t i = 0; i < prizes_.size(); ++i) {
        prizes_[i]->setVisible(i < items.size());
        if (i >= items.size()) continue;
        prizes_[i]->setData(items[i].desc, items[i].num);
        prizes_[i]->setImagePath(PathProxy::getItemIcon(items[i].icon));
    }
    // The currencies follow the item prizes, or stand in their place when the tier has none.
    const std::size_t shownItems = std::min(items.size(), prizes_.size());
    // On the phone look a tier with one item puts its currencies at 130 + 1 * 76 = 206, and a tier
    // without items puts them at 130.
    const double left = look.firstPrize.x + double(shownItems) * look.prizeStep;
    const std::size_t shownMoney = std::min(tier.moneyBond.size(), currencies_.size());
    for (std::size_t i = 0; i < currencies_.size(); ++i) {
        CurrencyFigure& figure = *currencies_[i];
        figure.setVisible(i < shownMoney);
        if (i >= shownMoney) continue;
        figure.setData(tier.moneyBond[i].currencyMoneyType, tier.moneyBond[i].num);
        if (look.stackCurrencies) {
            // On the phone look a single currency stands at y 34, beside the amount, while two
            // stand at y 14 and y 50.
            figure.setPosition(left, shownMoney == 1 ? look.amount.y : look.firstPrize.y + double(i) * 36);
        } else {
            figure.setPosition(left + double(i) * look.currencyStep, look.amount.y);
        }
    }
    // Another state keeps what the button showed.
    if (tier.prizeButtonType == claimable) button_->setEnable(true);
    if (tier.prizeButtonType == notYet || tier.prizeButtonType == claimed) button_->setEnable(false);
}
