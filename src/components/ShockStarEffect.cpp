/*
 * Plays two tweens in a row, a fall to slightly under full size and a short settling, then calls
 * onEffectComplete.
 */
#include "components/ShockStarEffect.h"

#include "components/Pictures.h"
#include "platform/Tween.h"

namespace {

constexpr double startScale = 8, landingScale = 0.9;
constexpr double fallTime = 0.15, settleTime = 0.05;

}  // namespace

void ShockStarEffect::build() {
    star_ = addPicture(this, "shockStar");
    star_->setAlpha(0);
}

void ShockStarEffect::start() {
    const Point middle = star_->localBounds().center();
    star_->setAlpha(0);
    star_->setScale(startScale);
    // This puts the enlarged middle on the sprite's origin: for a middle at 20, -160 + 8 * 20 = 0.
    // On landing, 2 + 0.9 * 20 = 20 is its final place.
    star_->setPosition(middle * -startScale);
    Tween::to(star_, fallTime)
        .alpha(1)
        .scale(landingScale)
        .position(middle * (1 - landingScale))
        .replace()
        .onComplete({this, &ShockStarEffect::settle});
}

void ShockStarEffect::settle() {
    Tween::to(star_, settleTime).scale(1).position({}).onComplete({this, [this] { onEffectComplete(); }});
}

void ShockStarEffect::clear() {
    Tween::killTweensOf(star_);
    removeFromParent();
}
