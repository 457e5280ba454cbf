/*
 * Builds one offer of the gem exchange and sends the request to buy it. Both variants share layOut
 * and differ only in the constant look that their build passes to it. setData keeps a copy of the
 * offer with its slot and fills the labels and the picture. setBtnState then weighs that copy
 * against a stone count, so it has to run again after each change of either. A press on the button
 * reaches buy, which names the kept offer by its id.
 */
#include "view/gems/ExchangeGemItem.h"

#include <optional>

#include "components/ButtonWithTips.h"
#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "net/message/c2s/DiamondCGMessage.h"
#include "resource/PathProxy.h"
#include "utils/Joins.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"

// Places are measured from the item's own top left corner. The strings are plain pointers to
// literals, which lets both looks be constexpr.
struct ExchangeGemItemBase::Look {
    const char *frame, *gemFrame, *buttonSkin;
    Size size;
    Point gem;
    std::optional<Size> gemFrameSize;  // the frame's own without one
    Rect name, price, button;
    TextStyle::TextSize nameSize, priceSize;
    int buttonSize;
};

namespace {

// Lies just behind the slots' own tips: START_TIPS_ID plus slots 0 to 5 gives 7612 to 7617, so a
// seventh slot would collide with it.
constexpr int tooFewStonesTip = 7618;
// Moves the icon in from the corner of its frame: with the gem at {10, 20} the picture lands at
// {12, 22}.
constexpr Point iconInset{2, 2};

constexpr ExchangeGemItemBase::Look exchangeGemItemLook{.frame = "blackRectBg",
                                                        .gemFrame = "minggeItemBg",
                                                        .buttonSkin = "buttonshortRed",
                                                        .size = {244, 123},
                                                        .gem = {10, 20},
                                                        .name = {98, 5, 142, 34},
                                                        .price = {98, 38, 142, 30},
                                                        .button = {102, 71, 128, 44},
                                                        .nameSize = 24,
                                                        .priceSize = 20,
                                                        .buttonSize = 24};

constexpr ExchangeGemItemBase::Look webExchangeGemItemLook{.frame = "webBlackRectBg",
                                                           .gemFrame = "webgemEmbedBg",
                                                           .buttonSkin = "webbuttonshortRed",
                                                           .size = {256, 100},
                                                           .gem = {22, 23},
                                                           // The positions' smaller frame, drawn round the icon.
                                                           .gemFrameSize = Size{54, 54},
                                                           .name = {94, 9, 154, 24},
                                                           .price = {94, 33, 154, 24},
                                                           .button = {96, 60, 92, 30},
                                                           .nameSize = TextStyle::WEB_CONTENT_TEXT_SIZE,
                                                           .priceSize = TextStyle::WEB_CONTENT_TEXT_SIZE,
                                                           .buttonSize = 0};

}  // namespace

void ExchangeGemItem::build() { layOut(exchangeGemItemLook); }

void WebExchangeGemItem::build() { layOut(webExchangeGemItemLook); }

void ExchangeGemItemBase::layOut(const Look& look) {
    addFrame(this, look.frame, {0, 0, look.size.width, look.size.height});
    const auto gemFrame = addPicture(this, look.gemFrame, look.gem);
    if (look.gemFrameSize) gemFrame->setSize(look.gemFrameSize->width, look.gemFrameSize->height);
    picture_ = add(make<GameImage>(GameImageType::ITEM_ICON, true), look.gem + iconInset);
    name_ = addLabel(this, "", look.name, {.size = look.nameSize(), .bold = true});
    price_ = addLabel(this, "", look.price, {.size = look.priceSize(), .color = 0xFFFFFF, .bold = true});
    const ButtonOptions button{
        .skin = look.buttonSkin, .size = look.buttonSize, .color = 0xFFFFFF, .stretch = look.button.size()};
    exchange_ =
        Button::create<ButtonWithTips>(tr("exchange_gem"), {this, &ExchangeGemItemBase::buy}, button);  // Exchange
    add(exchange_, look.button.topLeft());
}

void ExchangeGemItemBase::setData(const DiamondShopItemInfo& offer, int slot) {
    // The copy lets setBtnState and buy work after the list that the offer came from is gone.
    offer_ = offer;
    slot_ = slot;
    showName(name_, offer.name,
             [quality = offer.rarity](const std::string& name) { return inQualityColor(name, quality); });
    price_->setText(Joins::words(tr("yuan_shi"), std::to_string(offer.moneyNum)));  // Stone
    picture_->setImagePath(PathProxy::getItemIcon(offer.iconId));
}

// May come before the first offer, as the stone count arrives independently of the offers; the
// button is then left as it is.
void ExchangeGemItemBase::setBtnState(int stones) {
    if (!offer_) return;
    // A count equal to the price is enough.
    const bool affordable = stones >= offer_->moneyNum, open = offer_->canBuy == 1;
    exchange_->setEnable(affordable && open);
    // Too few stones outrank a closed offer. At a price of 50, a closed offer in slot 2 gives tip
    // 7618 to a player with 40 stones and 7614 to one with 50; an open, affordable offer gives 0.
    exchange_->tipsId = !affordable ? tooFewStonesTip : !open ? START_TIPS_ID + slot_ : 0;
}

// Sends nothing while the slot has no offer, and leaves the labels and the button untouched.
void ExchangeGemItemBase::buy() {
    if (offer_) DiamondCGMessage::CG_BUY_DIAMOND(offer_->id);
}
