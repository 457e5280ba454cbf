/*
 * Animates a coin in two steps: fly() sends it along a curve to the target, then melt() lets it
 * grow and fade. close() ends the effect, announces the landing and removes the coin, which the
 * next fly() adds again.
 */
#include "view/home/FlyUpEffect.h"

#include "components/DeviceLook.h"
#include "platform/Tween.h"
#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/events/CompanyEvents.h"

namespace {

constexpr Point startOffset{-15, 85}, landingOffset{-10, -10}, meltOffset{-28, -28};
constexpr double flightTime = 1.5, meltTime = 0.5;
constexpr double swing = 100, swingsLeftFrom = 500, secondBendX = 400;

double coinScale() { return deviceLook().faceScale(); }

}  // namespace

void FlyUpEffect::build() {
    setTouchable(false);
    setChildrenTouchable(false);
    coin_ = make<Bitmap>(EmbedResource::getEmbedResource("gold"));
    container_->addChild(this);
}

void FlyUpEffect::fly(Point from, Point to) {
    const Point start = from + startOffset;
    // Alpha and scale are set anew, since an earlier melt() left the coin transparent and at
    // double size.
    add(coin_, start)->setAlpha(1);
    coin_->setScale(coinScale());
    // The bends lie at thirds of the height: from y 400 to y 100 they are at 300 and 200. A start
    // at x 500 or more swings left first, others right.
    const double third = (start.y - to.y) / 3;
    Tween::to(coin_, flightTime)
        .bezier({{start.x + (start.x >= swingsLeftFrom ? -swing : swing), start.y - third},
                 {secondBendX, start.y - 2 * third},
                 to + landingOffset})
        .ease(Ease::cubicOut)
        .replace()
        .onComplete({this, [this, to] { melt(to); }});
}

void FlyUpEffect::melt(Point at) {
    Tween::to(coin_, meltTime)
        .scale(2 * coinScale())
        .alpha(0)
        .position(at + meltOffset)
        .onComplete({this, &FlyUpEffect::close});
}

void FlyUpEffect::close() {
    // Called in mid-flight, this stops the tween, so that melt() does not follow on a removed
    // coin.
    Tween::killTweensOf(coin_);
    NResponder::dispatch(ApplicationCMD::COMPANY_TAKE_GOLD_FLAG, TakeGoldFlag::Landed, {});
    removeChild(coin_);
}
