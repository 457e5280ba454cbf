/*
 * Lays a looping effect over the button's skin. startEffect asks for the sheet, playWhenWanted
 * shows it once loaded, and stopEffect ends both the playing and the waiting. They share waiting_,
 * so a sheet that arrives after a stop is not played.
 */
#include "components/ButtonWithEffect.h"

#include "components/Pick.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "shell/GameConfig.h"

namespace {

struct Strip {
    const char* name;
    Point anchor;  // from the skin's corner
};
constexpr Strip phoneStrip{"phoneMainButtonEffect", {50, 115}}, tabletStrip{"mainButtonEffect", {30, 80}};
constexpr Strip phoneCampWar{"iosCampWarButtonEffect", {63, 52}}, tabletCampWar{"webCampWarButtonEffect", {46, 39}};
constexpr int frameTime = 100;  // milliseconds

const Strip& stripLook() { return pickByTree(phoneStrip, tabletStrip); }
const Strip& campWarLook() { return pickByTree(phoneCampWar, tabletCampWar); }
const Strip& stripFor(std::string_view flag) {
    return flag == ButtonWithEffect::CAMP_WAR ? campWarLook() : stripLook();
}

}  // namespace

void ButtonWithEffect::startEffect() {
    // Set before the request, in case the callback comes at once.
    waiting_ = true;
    CommonEffectPngResource::loadEffectResource(stripFor(effectFlag).name, {this, &ButtonWithEffect::playWhenWanted});
}

void ButtonWithEffect::playWhenWanted() {
    // Two starts before the sheet arrives can bring two calls; the first clears the flag and the
    // second ends here. A disposed button has no skin to place the effect on.
    if (!std::exchange(waiting_, false) || !skin()) return;
    const Strip& strip = stripFor(effectFlag);
    if (!effect_) effect_ = make<Effect>(this);
    effect_->setOffsetPostion(skin()->x() + strip.anchor.x, skin()->y() + strip.anchor.y);
    effect_->setSource(CommonEffectPngResource::getEffect(strip.name));
    effect_->show(Effect::forEver, Effect::onTop, frameTime, {}, false);
}

void ButtonWithEffect::stopEffect() {
    waiting_ = false;
    if (effect_) effect_->dispose();
}
