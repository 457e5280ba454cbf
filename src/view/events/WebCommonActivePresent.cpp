#include "view/events/WebCommonActivePresent.h"

#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/message/c2s/AllcomeCGMessage.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "utils/FilterUtil.h"
#include "view/common/Labels.h"

namespace {

constexpr const char* strip = "mainButtonEffect";
constexpr int glowFrameTime = 100;
constexpr Point glowPlace{32, 73};

}  // namespace

void WebCommonActivePresent::build() {
    const auto picture = addPicture(this, "webPresentImg");
    const auto caption = addLabel(this, tr(187), {}, {.size = 14, .color = 0xFFFFFF, .bold = true});  // Collect
    caption->setFilters(FilterUtil::getPureEdgeFilter());
    caption->setTouchable(false);
    caption->setY(picture->height() - caption->height());
    centerAt(caption.get(), picture->width() / 2);
    effect_ = make<Effect>(this);
    effect_->setOffsetPostion(glowPlace.x, glowPlace.y);
    CommonEffectPngResource::loadEffectResource(strip, {this, &WebCommonActivePresent::arrived});
}

void WebCommonActivePresent::arrived() {
    if (waiting_) show();
}

void WebCommonActivePresent::show() {
    const auto frames = CommonEffectPngResource::getEffect(strip);
    waiting_ = !frames;
    if (!frames) return;
    effect_->setSource(frames.get());
    if (!glowing_) effect_->show(0, Effect::onTop, glowFrameTime);
    glowing_ = true;
}

void WebCommonActivePresent::hide() {
    waiting_ = glowing_ = false;
    effect_->dispose();
}

void WebCommonActivePresent::tapItem(Event&) { AllcomeCGMessage::CG_GET_ALL_COME_PRIZE(); }
