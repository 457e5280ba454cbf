/*
 * Shows one exchange prize as a row whose children are made once in build and refilled by setData.
 * The row keeps the id and not the price, so a change of points reaches the button only through
 * another setData.
 */
#include "view/recharge/ScoreExchangeGiftItem.h"

#include "components/Button.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"
#include "view/recharge/PropTipsItem.h"

namespace {

constexpr ScoreExchangeGiftItem::Look phoneLook{
    .prize = {10, 14},
    .button = {356, 28},
    .description = {90, 14, 260, 72},
    .textSize = 18,
    .buttonSkin = "yellowSmallBtn",
    .turnsItsPage = true,
};
constexpr ScoreExchangeGiftItem::Look tabletLook{
    .prize = {8, 2},
    .button = {440, 10},
    .description = {64, 4, 360, 46},
    .textSize = 12,
    .buttonSkin = "webCommerceLittleBtnBg",
    .turnsItsPage = false,
};

}  // namespace

const ScoreExchangeGiftItem::Look& ScoreExchangeGiftItem::look() { return pickByTree(phoneLook, tabletLook); }

void ScoreExchangeGiftItem::build() {
    const Look& look = this->look();
    prize_ = add(make<PropTipsItem>(), look.prize);
    description_ = addLabel(this, "", look.description, {.size = look.textSize, .color = 0xFFFFFF, .multiline = true});
    // The handler reads the id when it runs, so a row refilled with another prize reports the new
    // one without a new button.
    button_ = add(Button::create(tr(185), {this, [this](Button*) { pick_(prizeId_); }},  // Pick
                                 {.skin = look.buttonSkin, .swipesItsPage = look.turnsItsPage}),
                  look.button);
}

void ScoreExchangeGiftItem::setData(const ActivityChargeBondPrizeScoreInfoList& prize, int score) {
    prizeId_ = prize.prizeId;
    prize_->setData(prize.descPrize, prize.num);
    prize_->setImagePath(PathProxy::getItemIcon(prize.icon));
    description_->setText(prize.desc);
    // Having exactly the price is enough: 500 points enable a prize that costs 500, and 499 do
    // not.
    button_->setEnable(score >= prize.scoreNum);
}
