/*
 * Plays the strips of one effect at fixed places over a parent sprite. Showing first puts up empty
 * holders and asks for the frames; when these arrive, each holder gets its effect and the
 * subclass's hook runs, which sets the birds flying.
 */
#include "view/login/LoginDecorations.h"

#include "platform/Tween.h"
#include "platform/display/Sprite.h"
#include "resource/CommonEffectPngResource.h"

namespace {

constexpr double flightDistance = 900;
constexpr double birdDelay = 30;  // seconds

}  // namespace

void LoginDecoration::show(Sprite* parent) {
    disposeEffect();
    for (const Strip& strip : strips_) {
        const auto holder = holders_.emplace_back(parent->add(make<Sprite>(), strip.place));
        holder->setTouchable(false);
        holder->setChildrenTouchable(false);
    }
    CommonEffectPngResource::loadEffectResource(effectName_, {this, &LoginDecoration::play});
}

void LoginDecoration::play() {
    // Goes on after what already plays, so a second call doubles nothing, and a call after
    // disposal finds no holders.
    for (std::size_t i = playing_.size(); i < holders_.size(); ++i) {
        const auto effect = playing_.emplace_back(make<Effect>(holders_[i]));
        effect->setSource(CommonEffectPngResource::getEffect(effectName_));
        effect->show(Effect::forEver, Effect::onTop, strips_[i].frameTime, {}, false);
        started(holders_[i]);
    }
}

void LoginDecoration::disposeEffect() {
    for (const auto& effect : std::exchange(playing_, {})) effect->dispose(true);
    for (const auto& holder : std::exchange(holders_, {})) holder->removeFromParent();  // its flight ends with it
}

void LoginBird::started(Sprite* holder) {
    // 900 units in 30 seconds: the bird at 640 glides to -260.
    Tween::to(holder, birdDelay).x(holder->x() - flightDistance).ease(Ease::linear).repeat(-1);
}
