#include "view/common/tutorial/NewFunctionEffect.h"

#include "platform/display/Sprite.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "shell/StageManager.h"

namespace {

constexpr const char* sheet = "guideNewFunctionEffect";
constexpr int frameTime = 100;        // milliseconds
constexpr Point fromCentre{230, 50};  // to the origin of the sheet's offsets

}  // namespace

void NewFunctionEffect::showNewFunctionEffect(Callback<> onDone) {
    onDone_ = std::move(onDone);
    waiting_ = true;
    CommonEffectPngResource::loadEffectResource(sheet, {this, &NewFunctionEffect::play},
                                                {this, &NewFunctionEffect::giveUp});
}

void NewFunctionEffect::play() {
    if (!std::exchange(waiting_, false)) return;
    if (effect_) effect_->dispose();
    if (!origin_) origin_ = make<Sprite>();
    origin_->setTouchable(false);
    holder->add(origin_, Point{StageManager::stageWidth() / 2, StageManager::stageHeight() / 2} + fromCentre);
    // A new one each time: an effect disposes of itself after its completion, which may already ask for the next play.
    effect_ = make<Effect>(origin_);
    effect_->setSource(CommonEffectPngResource::getEffect(sheet));
    effect_->show(1, Effect::onTop, frameTime, {this, &NewFunctionEffect::finish}, /*disposable=*/false);
}

void NewFunctionEffect::giveUp() {
    if (std::exchange(waiting_, false)) finish();
}

void NewFunctionEffect::finish() {
    if (origin_) origin_->removeFromParent();
    std::exchange(onDone_, {})();
}
