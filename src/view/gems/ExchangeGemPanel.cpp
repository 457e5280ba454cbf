/*
 * Lays out the slots of the gem exchange in two columns above a line with the player's stones.
 * Each show requests the offers; their answer goes through setData to the slots, and setStone then
 * updates the line and the buttons, as it also does when the bound stone count changes.
 */
#include "view/gems/ExchangeGemPanel.h"

#include "components/DeviceLook.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/DiamondCGMessage.h"
#include "net/message/s2c/DiamondGCMessage.h"
#include "shell/events/GemEvents.h"
#include "utils/ColorUtil.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"

template <class Slot>
void ExchangeGemPanelBase::layOut(Point firstSlot, Size pitch, const Rect& stoneLine, int textSize) {
    setTitle(tr("exchange_gems"));  // Gem Exchange
    showCloseBtn();
    for (int i = 0; i < ITEMS; ++i) {
        // Fills row by row: with the phone's pitch of {253, 146}, slot 3 is in column 1 of row 1,
        // at {264, 223}.
        slots_.push_back(add(make<Slot>(), firstSlot + Point{pitch.width * (i % 2), pitch.height * (i / 2)}));
    }
    stones_ = addLabel(this, "", stoneLine, {.size = textSize, .color = ColorUtil::RGB_BROWN, .bold = true});
    if (const Ref<const HumanInfoData> player = PlayerDataLocator::getInstance()->humanInfo) {
        // Bound after the slots and the label exist, since setStone uses both.
        BindingUtils::bindSetter<s32>({this, &ExchangeGemPanelBase::setStone}, player->stone);
    }
    NResponder::add(ApplicationCMD::GEM_OFFERS, this, [this](const gc::GC_DIAMOND_SHOP& shop) {
        if (inShow()) setData(shop.offers);
    });
}

void ExchangeGemPanel::initPanel() {
    initBackground("panel520_540Bg");
    layOut<ExchangeGemItem>({11, 77}, {253, 146}, {20, 500, 480, 28}, 20);
}

void WebExchangeGemPanel::initPanel() {
    initBackground("web569_417PanelBg");
    layOut<WebExchangeGemItem>({19, 55}, {272, 105}, {19, 374, 528, 26}, deviceLook().text.content);
}

void ExchangeGemPanelBase::didShow() { DiamondCGMessage::CG_DIAMOND_SHOP(); }

void ExchangeGemPanelBase::setData(const std::vector<DiamondShopItemInfo>& offers) {
    for (std::size_t i = 0; i < std::min(offers.size(), slots_.size()); ++i) slots_[i]->setData(offers[i], int(i));
    const Ref<const HumanInfoData> player = PlayerDataLocator::getInstance()->humanInfo;
    // New prices need the buttons weighed again even at an unchanged stone count; without a player
    // it counts as 0.
    setStone(player ? player->stone.get() : 0);
}

void ExchangeGemPanelBase::setStone(const int& stones) {
    stones_->setText(tr("my_yuan_shi") + StringUtil::getMoneyString(stones));  // My Stone
    for (const auto& slot : slots_) slot->setBtnState(stones);
}
