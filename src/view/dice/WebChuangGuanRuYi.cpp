/*
 * Shows a lucky die as an icon that either asks to buy the die or slides out a strip of faces to
 * throw. The icon, the faces and the close picture share one tap callback, and tapped() tells them
 * apart by index: 0 for the icon, 1 to 6 for the faces, 7 for the close. The results leave through
 * the callbacks given to setState() and setBuy(), which must be set before a tap can reach them.
 */
#include "view/dice/WebChuangGuanRuYi.h"

#include "components/Pictures.h"
#include "components/TipsHost.h"
#include "lang/Texts.h"
#include "platform/Tween.h"
#include "resource/EmbedResource.h"
#include "utils/ColorUtil.h"
#include "view/common/prompts/PromptInfo.h"

namespace {

constexpr int tipWidth = 150;
constexpr double slideTime = 0.2;  // seconds
constexpr double itemStep = 40, iconSide = 60;

}  // namespace

void RuYiItem::setBitmapData(const std::string& key) { setImage(EmbedResource::getEmbedResource(key)); }

void RuYiItem::setEnable(bool enabled) {
    enabled_ = enabled;
    enabled ? ColorUtil::deFadeColor(this) : ColorUtil::fadeColor(this);
}

void RuYiItem::tapItem(Event&) {
    if (enabled_) callBackFunction(index_);
}

// A disabled item still shows its tooltip, since enabled_ is checked for taps alone.
void RuYiItem::showTips(Event& event) { TipsHost::show({tipsMsgInfo, event.stagePoint, tipWidth}); }

void RuYiItem::mouseOver(Event&) { ColorUtil::highLight(this); }

void RuYiItem::mouseOut(Event&) { ColorUtil::deHighLight(this); }

void WebChuangGuanRuYi::build() {
    // The clip lies left of the icon, and the strip starts one full width to the right inside it,
    // outside the clip's rectangle. Sliding the strip's x from 280 to 0 makes it come out from the
    // icon.
    clip_ = add(make<Sprite>(), {-stripWidth, 0});
    clip_->setClipRect(Rect{0, 0, stripWidth, iconSide});
    strip_ = clip_->add(make<Sprite>(), {stripWidth, 0});
    addFrame(strip_, "webChuangGuanRuYiStrip", {0, 0, stripWidth, iconSide});
    const Callback<void(int)> tap{this, &WebChuangGuanRuYi::tapped};
    items_[closeItem - 1] = strip_->add(make<RuYiItem>(closeItem), {6, 12});
    items_[closeItem - 1]->setBitmapData("webPanelClose");
    // Faces follow the close picture in steps of 40: face 1 is at x 46, face 6 at 246. Array slots
    // are one below the item's index.
    for (int face = 1; face < closeItem; ++face) {
        items_[std::size_t(face - 1)] = strip_->add(make<RuYiItem>(face), {6 + itemStep * face, 10});
        items_[std::size_t(face - 1)]->setBitmapData("webRuYi" + std::to_string(face));
    }
    for (const auto& item : items_) item->callBackFunction = tap;
    strip_->setVisible(false);
    strip_->setAlpha(0);
    icon_ = add(make<RuYiItem>(0));
    icon_->setBitmapData("webChuangGuanRuYiTou");
    icon_->callBackFunction = tap;
}

void WebChuangGuanRuYi::setMsginfo(const LuckyDice& dice) {
    canUse_ = dice.canUse;
    hasBuy_ = dice.hasBuy;
    riceType_ = dice.riceType;
    icon_->setEnable(canUse_ == 1);
    icon_->tipsMsgInfo = dice.hint;
}

void WebChuangGuanRuYi::tapped(int index) {
    // Closing is handled before the check of usable_, so an open strip can be closed while throws
    // are locked.
    if (index == closeItem) {
        Tween::to(strip_, slideTime).x(stripWidth).alpha(0).replace().onComplete({this, [this] {
                                                                                      strip_->setVisible(false);
                                                                                  }});
        return;
    }
    if (!usable_) {
        // When cast chances ran out or when you are in quest or when Bag is full, ...
        return PromptInfo::showContent(tr("chuang_guan__can_not_use_prompt_web"));
    }
    if (index == 0) {
        // A die not yet bought leads to the buy callback, and the strip stays closed.
        if (hasBuy_ != 1) return buy_(riceType_);
        strip_->setVisible(true);
        Tween::to(strip_, slideTime).x(0).alpha(1).replace();
        return;
    }
    strip_->setVisible(false);
    state_(riceType_, index);
}
