/*
 * Builds the controls of a row once, from a table of places for the phone or the tablet, and
 * refills them with each call of setData. That call keeps the goods and the item, because the
 * later taps work from them: Buy sends the goods' mysteryItemType, and a press on the icon chooses
 * a tooltip by the item's catalogue. Buying changes nothing in the row by itself; Buy gives way to
 * the mark when setData brings a new hasBuy.
 */
#include "view/mall/MysteryGoodsRow.h"

#include <fmt/format.h>

#include "components/Button.h"
#include "components/MoneyItem.h"
#include "components/Pick.h"
#include "components/TouchPicture.h"
#include "lang/Texts.h"
#include "net/MessageType.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/c2s/MysteryshopCGMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/text/Markup.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/constants/ItemTypes.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/tips/AskedTips.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"

namespace {

constexpr MysteryGoodsRow::Look phoneLook{
    .size = {560, 96},
    .ground = "mysteryGoodsBg",
    .icon = {14, 8},
    .iconSide = 80,
    .name = {110, 10, 300, 34},
    .price = {110, 52, 220, 34},
    .buy = {418, 22},
    .bought = {418, 30},
    .textSize = 22,
    .ink = 0xFFFFFF,
    .buySkin = "button",
    .boughtInk = 0xFFF100,  // reads on the row's dark ground, as the green did not
};
constexpr MysteryGoodsRow::Look tabletLook{
    .size = {200, 128},
    .ground = "webMysteryGoodsBg",
    .icon = {10, 10},
    .iconSide = 50,
    .name = {66, 10, 128, 40},
    .price = {66, 54, 100, 22},
    .buy = {62, 88},
    .bought = {62, 94},
    .textSize = 13,
    .ink = 0xFFFFFF,  // on the row's dark ground, which holds every quality colour
    .buySkin = "webButtonYellow",
    .boughtInk = 0x22AB37,
};

constexpr Point tipOffset{40, 40};
constexpr int boughtState = 1, forSale = 0;
constexpr double moneyGap = 4;

}  // namespace

const MysteryGoodsRow::Look& MysteryGoodsRow::look() { return pickByTree(phoneLook, tabletLook); }

void MysteryGoodsRow::build() {
    const Look& look = MysteryGoodsRow::look();
    addFrame(this, look.ground, {0, 0, look.size.width, look.size.height});
    icon_ = add(make<TouchPicture>(TouchPicture::On::Press, Callback<void(Event&)>{this, &MysteryGoodsRow::showTip}),
                look.icon);
    icon_->setSize(look.iconSide, look.iconSide);
    // The name takes markup because setData colours it by quality; the price is plain text.
    name_ =
        addLabel(this, "", look.name, {.size = look.textSize, .color = look.ink, .multiline = true, .markup = true});
    price_ = addLabel(this, "", look.price, {.size = look.textSize, .color = look.ink});
    buyBtn = add(Button::create(tr(10034), {this, &MysteryGoodsRow::buy}, {.skin = look.buySkin}), look.buy);  // Buy
    // The look gives just a point for this mark, so its band borrows the price's width and height.
    // It shares Buy's spot, and setData must therefore show at most one of the two.
    bought_ = addLabel(this, tr(10033) + "√", {look.bought.x, look.bought.y, look.price.width, look.price.height},
                       {.size = look.textSize, .color = look.boughtInk});  // Bought
}

void MysteryGoodsRow::setData(const MysteryShopItemInfoData& goods, Ref<const CommonItem> item) {
    goods_ = goods;
    item_ = std::move(item);
    const int size = MysteryGoodsRow::look().textSize;
    icon_->setImagePath(PathProxy::getItemIcon(goods.iconId));
    // Goods named Gem with num 3 read "Gem X3"; a num of 0 leaves the bare name.
    const std::string name = goods.num > 0 ? fmt::format("{} X{}", goods.name, goods.num) : goods.name;
    // The name alone is escaped, before the quality markup goes round it, so that a "<" in a name
    // cannot open a tag. Goods without an item take rarity 1.
    name_->setMarkup(StringUtil::getMingGeQualityName(item_ ? item_->rarity : 1, escapeMarkup(name), size));
    price_->setText(Joins::captioned(tr(10000), std::to_string(goods.totalPrice)));  // Price
    // The money icon is made anew at each fill, as the moneyType may differ, so the former one has
    // to go first or refills would pile up icons.
    if (money_) removeChild(money_);
    money_ = add(MoneyItem::getMoneyIcon(goods.moneyType));
    // This must follow the price's setText, since it measures that text: at x 110 with a text 90
    // wide, the icon stands at 110 + 90 + 4 = 204.
    money_->setPosition(price_->x() + price_->textWidth() + moneyGap, price_->y());
    // hasBuy 0 shows Buy and 1 shows the mark; another value shows neither.
    buyBtn->setVisible(goods.hasBuy == forSale);
    bought_->setVisible(goods.hasBuy == boughtState);
}

void MysteryGoodsRow::buy() { MysteryshopCGMessage::CG_BUY_ITEM(goods_.mysteryItemType); }

void MysteryGoodsRow::showTip(Event& event) {
    if (!item_) return;
    const Point at = icon_->localToGlobal() + tipOffset;
    TipsPanel* tips = TipsPanel::getInstance();
    switch (StringUtil::getItemTypeByCatalog(item_->itemCatalogue)) {
        case WeapopPropType::EQUIP: return tips->showXuanYaoTips(TipsContent::getEquipTipsHtmlString(item_), at);
        case WeapopPropType::MATERIAL:
            tips->show(TipsContent::getPropTipsHtmlString(item_), at);
            return tips->setCenterPosition(TipsPanel::Which::Right);
        case WeapopPropType::JUANZHOU:
            // This tip is not made from the item at hand but asked of the server by templateId.
            // The asker and the place are registered before the request goes out, so that they are
            // known when the answer comes.
            AskedTips::ask(MessageType::GC_GET_ITEM_INFO_TIPS, this, event.stagePoint);
            return ItemCGMessage::CG_GET_ITEM_INFO_TIPS(item_->templateId, "");
        case WeapopPropType::LIBAO: return tips->show(TipsContent::getLiBaoHtmlString(item_), at);
        case WeapopPropType::CHIP:
        case WeapopPropType::CARD: return tips->show(TipsContent::getChipHtmlString(item_), at);
        default: return;
    }
}
