/*
 * Draws one tier of the recharge rebate with its reward slots. DailyRechargeItem builds its
 * children once, and setData then refits them to a tier, so a row can be reused for another. It
 * passes each material on to a RebateReward, which keeps the tooltip text for a later press. The
 * collect button sends the id of the tier set last.
 */
#include "view/recharge/DailyRechargeItem.h"

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/TipsHost.h"
#include "lang/Texts.h"
#include "net/message/c2s/RewardCGMessage.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

// The widths are tight: the amount ends at 46 + 106 = 152, before the rewards at 156, and the
// fourth reward ends at 156 + 3 * 72 + 64 = 436, before the button at 448.
constexpr DailyRechargeItem::Look phoneLook{
    .background = "dailyRechargeRowBg",
    .diamond = "diamond35_35Bg",
    .buttonSkin = "yellowSmallBtn",
    .diamondPlace = {10, 30},
    .amount = {46, 30, 106, 34},  // ten digits at size 20
    .reward = {.slot = "itemBg", .icon = {64, 64}, .amountSize = 16},
    .firstReward = {156, 10},
    .rewardStep = 72,
    .button = {448, 24},
    .picked = {448, 26, 150, 40},
    .textSize = 20,
    .buttonKey = "daily_recharge_ling_qu_li_bao",  // Collect
    .buttonId = 0,
    .turnsItsPage = true,
};
constexpr DailyRechargeItem::Look tabletLook{
    .background = "webDailyRechargeRowBg",
    .diamond = "webMainsceneDiamond",
    .buttonSkin = "webCommerceLittleBtnBg",
    .diamondPlace = {10, 18},
    .amount = {36, 16, 100, 22},
    .reward = {.slot = "webItemBg", .icon = {48, 48}, .amountSize = 12},
    .firstReward = {140, 3},
    .rewardStep = 60,
    .button = {568, 12},
    .picked = {560, 8, 140, 38},
    .textSize = 14,
    .buttonKey = nullptr,
    .buttonId = 185,  // Pick
    .turnsItsPage = false,
};

constexpr int tenThousand = 10000;

}  // namespace

const DailyRechargeItem::Look& DailyRechargeItem::look() { return pickByTree(phoneLook, tabletLook); }

// The division drops the remainder: 25999 gives "2W", while exactly 10000 is still written out in
// full.
std::string RebateReward::amountText(int amount) {
    return amount > tenThousand ? std::to_string(amount / tenThousand) + "W" : std::to_string(amount);
}

void RebateReward::build() {
    const Look& look = look_;
    const Size size = look.icon;
    addPicture(this, look.slot);
    icon_ = add(make<GameImage>(GameImageType::ITEM_ICON, true));
    icon_->setSize(size.width, size.height);
    // Sits along the icon's lower edge: for a 64 by 64 icon it starts at y 46 and is 62 wide,
    // which keeps the right-aligned digits 2 off the edge.
    amount_ = addLabel(this, "", {0, size.height - 18, size.width - 2, 18},
                       {.size = look.amountSize, .color = 0xFFFFFF, .align = Align::Right, .bold = true});
}

void RebateReward::setData(const RewardMateriaInfo& material) {
    tip_ = material.prizeMsg;
    icon_->setImagePath(PathProxy::getItemIcon(std::to_string(material.picId)));
    amount_->setVisible(material.num > 1);
    amount_->setText(amountText(material.num));
}

// The text came with the material, so the tip shows at once without a request.
void RebateReward::showTips(Event& event) { TipsHost::show({tip_, event.stagePoint}); }

void DailyRechargeItem::build() {
    const Look& look = this->look();
    addPicture(this, look.background);
    addPicture(this, look.diamond, look.diamondPlace);
    // Smaller than a plain field's 32, at which the largest amount would run into the rewards.
    amount_ = addLabel(this, "", look.amount, {.size = look.textSize});
    for (std::size_t i = 0; i < rewards_.size(); ++i)
        rewards_[i] = add(make<RebateReward>(look.reward),
                          {look.firstReward.x + double(i) * look.rewardStep, look.firstReward.y});
    // The key wins when there is one; a null key falls back to the numbered text, as on the
    // tablet.
    const std::string label = look.buttonKey ? tr(look.buttonKey) : tr(look.buttonId);
    // rewardId_ is read at the press, not when the button is made, so a reused row collects its
    // present tier.
    button_ = add(Button::create(label, {this, [this](Button*) { RewardCGMessage::CG_GET_REWARD_TODAY(rewardId_); }},
                                 {.skin = look.buttonSkin, .swipesItsPage = look.turnsItsPage}),
                  look.button);
    picked_ = addLabel(this, tr(375), look.picked);  // Picked: a plain field, as the tier gives it no look
}

void DailyRechargeItem::setData(const RewardInfo* tier, int monthTotal) {
    setVisible(tier != nullptr);
    // A hidden row keeps its former contents; the next tier overwrites them.
    if (!tier) return;
    rewardId_ = tier->rewardId;
    amount_->setText(std::to_string(tier->needBond));
    // Button and "Picked" share one place, so exactly one of them shows, by hasGet.
    button_->setVisible(tier->hasGet == 0);
    picked_->setVisible(tier->hasGet != 0);
    // Reaching the amount is enough: a tier of 500 is enabled at a total of 500 but not at 499.
    button_->setEnable(tier->needBond <= monthTotal);
    // A material without a picture leaves its slot empty; the others keep their places.
    for (std::size_t i = 0; i < rewards_.size(); ++i) {
        // The size is tested first, which keeps the index in range when a tier has fewer than four
        // materials. Materials past the fourth are not shown.
        const bool shown = i < tier->rewardMaterials.size() && tier->rewardMaterials[i].picId != 0;
        rewards_[i]->setVisible(shown);
        if (shown) rewards_[i]->setData(tier->rewardMaterials[i]);
    }
}
