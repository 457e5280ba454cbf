/*
 * Draws one offer of the soul exchange in either of two layouts, chosen by the look: the soul in a
 * cell, or its name in brackets. `build` makes the parts once and `setData` fills them again for
 * whatever offer the row is given. The button reports the id stored last through `bought`; the row
 * itself sends nothing.
 */
#include "view/souls/ShangHunItem.h"

#include "components/Button.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/message/data/CommonItem.h"
#include "net/message/data/ShopData.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/items/Item.h"
#include "view/souls/MingGeItemGrid.h"

namespace {

constexpr Color white = 0xFFFFFF, short_ = 0xFE0000, descOrange = 0xFF6600;
// The offer's condition flags count as fulfilled at exactly this value; any other turns the text
// red or disables the button.
constexpr int met = 1;

/// Every digit, in groups of three, as the hunt writes the fragments.
std::string grouped(s32 amount) {
    // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
    // bits. The sign is put on after grouping, so -1234567 is grouped as 1234567 and the delimiter
    // never counts the minus.
    return amount < 0 ? "-" + StringUtil::insertDelimiter(std::to_string(-s64(amount)))
                      : StringUtil::insertDelimiter(std::to_string(amount));
}

}  // namespace

void ShangHunItem::build() {
    const Look& look = look_;
    const Label line{.size = look.textSize, .color = white, .markup = true};
    if (look.withIcon) {
        cell_ = add(make<MingGeItemGrid>(ItemGridType::SHANGHUN_BAG, MingGeItemGrid::OfOffer{}), {20, 2});
        icon_ = make<Item>();
        icon_->canDrag = false;
        cell_->swipesItsPage = icon_->swipesItsPage = look.turnsItsPage;
    } else {
        name_ = addLabel(this, "", look.name, {.size = look.textSize, .align = Align::Center, .markup = true});
    }
    desc_ = addLabel(this, "", look.desc, line);
    level_ = addLabel(this, "", look.level, line);
    addPicture(this, look.costPicture, look.costIcon);
    cost_ = addLabel(this, "", look.cost, line);
    // The id is read when the button is pressed, not when it is made, so a reused row buys the
    // offer it shows now.
    exchange_ = add(Button::create(tr(10170), {this, [this] { bought(offerId_); }},  // Exch.
                                   {.skin = look.exchangeSkin, .color = white, .swipesItsPage = look.turnsItsPage}),
                    look.exchange);
    // Stays disabled until `setData` has brought an offer and its conditions.
    exchange_->setEnable(false);
}

void ShangHunItem::setData(const ShopInfoDataHunt& offer, const CommonItem& soul) {
    const Look& look = look_;
    offerId_ = offer.id;
    if (look.withIcon) {
        icon_->setData(&soul, ItemGridType::SHANG_HUN_CHANGE_ITEM);
        cell_->setItem(icon_);
        cell_->setNameLevel(soul.rarity, soul.name, soul.level);
    } else {
        name_->setMarkup(
            StringUtil::getMingGeQualityName(soul.rarity, "【" + escapeMarkup(soul.name) + "】", look.textSize));
    }
    desc_->setMarkup(colored(soul.desc, descOrange));
    const std::string level = std::to_string(offer.levelLimit);
    level_->setMarkup((look.captionsLevel ? tr(10168) + ":" : "") +  // Company Lv
                      colored(level, offer.isLevelEnough == met ? white : short_));
    cost_->setMarkup(colored(grouped(offer.cost), offer.isCurrencyEnough == met ? white : short_));
    // All three conditions must hold. The VIP condition has no text of its own, so the button can
    // be disabled while price and level are both white.
    exchange_->setEnable(offer.isCurrencyEnough == met && offer.isLevelEnough == met && offer.isVipEnough == met);
}
