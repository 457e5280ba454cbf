/*
 * Draws one offer of the gold star shop and sends the request to buy it. build makes the parts
 * once, and setData fills them for whichever offer the tile stands for now. The offer is kept,
 * because exchange and showTips read it later, when the player acts.
 */
#include "view/tower/MedalListItem.h"

#include "components/ButtonWithTips.h"
#include "components/GameImage.h"
#include "components/TipsHost.h"
#include "lang/Texts.h"
#include "net/message/c2s/SkyscraperCGMessage.h"
#include "platform/display/Event.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"

namespace {

constexpr Color magenta = 0xFF00FF, dashGrey = 0x696969;
constexpr int tipWidth = 200, nameSize = 16;

}  // namespace

void MedalListItem::build() {
    const Look& look = look_;
    addFrame(this, look.tile, {0, 0, look.size.width, look.size.height});
    icon_ = add(make<GameImage>(GameImageType::ITEM_ICON, true), look.icon.topLeft());
    icon_->setWidth(look.icon.width);
    icon_->setHeight(look.icon.height);
    name_ = addLabel(this, "", look.name, {.size = look.nameSize, .color = magenta});
    price_ = addLabel(this, "", look.price, {.size = look.priceSize, .color = 0xFFFFFF});
    button = add(Button::create<ButtonWithTips>(tr(look.exchangeText), {this, &MedalListItem::exchange},
                                                {.skin = look.buttonSkin, .size = look.buttonSize}),
                 look.button);  // Exchange
}

void MedalListItem::setData(const GoldStarShopInfoData& offer) {
    offer_ = offer;
    icon_->setImagePath(PathProxy::getItemIcon(offer.photoId));
    name_->setText(offer.name);
    price_->setText(
        Joins::captioned(StringUtil::getMoneyTypeName(offer.moneyType), std::to_string(offer.needMoneyNum)));
    // Any value but 0 allows buying; at 0 the server's reason becomes the button's tip.
    button->setEnable(offer.canBuy != 0);
    button->tipsMsgInfo = offer.canBuy != 0 ? std::string() : offer.buyStarTips;
}

void MedalListItem::exchange() {
    // Tests canBuy itself, so a tap on a disabled button sends no request.
    if (offer_.canBuy != 0) SkyscraperCGMessage::CG_SKYSCRAPER_BUY_GOLD_STAR(offer_.templateId);
}

void MedalListItem::showTips(Event& event) {
    const Look& look = look_;
    // Only the name is escaped; the descriptions go in as they are, so markup in them takes
    // effect.
    std::string markup = colored(escapeMarkup(offer_.name), magenta, {.size = nameSize, .bold = true}) + "<br>" +
                         offer_.goldStarDesc + "<br>" + colored(StringUtil::repeat("—", look.dashes()), dashGrey) +
                         "<br>" + tr(look.requirementText);
    // With closesColour just the closing tag is added, so the opening one has to come from the
    // requirement text or the description.
    markup +=
        look.closesColour ? offer_.goldStarConditionDesc + "</font>" : colored(offer_.goldStarConditionDesc, magenta);
    TipsHost::show({markup, event.stagePoint, tipWidth});
}
