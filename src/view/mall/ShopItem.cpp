/*
 * Draws one square cell of goods and answers presses and taps on it. setData keeps its own copy of
 * the name and rarity, so a later press needs nothing from the item, and hasGoods_ gates both
 * handlers. A tap passes the stored position to the callback given at construction.
 */
#include "view/mall/ShopItem.h"

#include "components/GameImage.h"
#include "net/message/data/CommonItem.h"
#include "platform/display/Event.h"
#include "resource/PathProxy.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsPanel.h"

namespace {

constexpr const char* emptyIcon = "noGoodsPic";
constexpr double inset = 4;

}  // namespace

void ShopItem::build() {
    addFrame(this, "shopCellBg", {0, 0, side, side});
    // A side of 80 less an inset of 4 at both edges leaves the icon 72 square.
    icon_ = add(make<GameImage>(GameImageType::ITEM_ICON, true), {inset, inset});
    icon_->setSize(side - 2 * inset, side - 2 * inset);
}

void ShopItem::setData(int position, const CommonItem* item) {
    position_ = position;
    hasGoods_ = item != nullptr;
    name_ = item ? item->name : "";
    rarity_ = item ? item->rarity : 1;
    icon_->setImagePath(PathProxy::getItemIcon(item ? item->icon : emptyIcon));
}

void ShopItem::touchOnItem(Event& event) {
    if (!hasGoods_) return;
    // The store's own colours of a rarity, a rarity beyond them taking the nearest, at the tooltip's own size.
    TipsPanel::getInstance()->show(inQualityColor(name_, rarity_), event.stagePoint);
}

void ShopItem::tapItem(Event&) {
    if (hasGoods_) chosen_(position_);
}

void ShopItemPage::build() { graphics().beginFill(0, 0).drawRect(0, 0, size_.width, size_.height).endFill(); }
