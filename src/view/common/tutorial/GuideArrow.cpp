/*
 * Plays a looping arrow effect whose sheet is loaded on request, so `play` only asks for it and
 * `start` shows it on arrival.
 */
#include "view/common/tutorial/GuideArrow.h"

#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"

namespace {

constexpr const char* sheet = "guideArrowEffect";
constexpr int frameTime = 90;  // milliseconds

}  // namespace

GuideArrow::GuideArrow() : effect_(make<Effect>(this)) { setTouchable(false); }

void GuideArrow::play() {
    wanted_ = true;
    CommonEffectPngResource::loadEffectResource(sheet, {this, &GuideArrow::start});
}

void GuideArrow::start() {
    // `stop` may have come while the sheet was loading; without this test the arrow would appear
    // after it.
    if (!wanted_) return;
    effect_->setSource(CommonEffectPngResource::getEffect(sheet));
    effect_->show(Effect::forEver, Effect::onTop, frameTime, {}, /*disposable=*/false);
}

void GuideArrow::stop() {
    wanted_ = false;
    effect_->dispose();
}
