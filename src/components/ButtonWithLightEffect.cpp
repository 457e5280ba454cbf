/*
 * Runs a streak of light across the skin in a loop, cut to the skin's outline by a mask.
 * startEffect builds a layer with both, and step moves the streak by speed, then runs again when
 * the tween completes, until stopEffect.
 */
#include "components/ButtonWithLightEffect.h"

#include "components/Pictures.h"
#include "platform/Tween.h"
#include "utils/BitmapUtil.h"

namespace {

constexpr double stepSeconds = 0.09;

}  // namespace

void ButtonWithLightEffect::startEffect() {
    stopEffect();
    if (!skin() || !skin()->image()) return;
    layer_ = add(make<Sprite>());
    layer_->setTouchable(false);
    layer_->setClipRect(skin()->boundsIn(this));  // or the streak would count in the size of the button
    streak_ = addPicture(layer_.get(), streakPicture);
    const auto outline = layer_->add(BitmapUtil::getMask(skin()->image(), 1));
    outline->setScaleX(skin()->scaleX());
    outline->setScaleY(skin()->scaleY());
    streak_->setMask(outline);
    step();
}

void ButtonWithLightEffect::stopEffect() {
    if (!layer_) return;
    // Killed before the layer goes, or its completion would call step without a streak.
    Tween::killTweensOf(std::exchange(streak_, nullptr));
    removeChild(std::exchange(layer_, nullptr));
}

void ButtonWithLightEffect::step() {
    const bool upward = direction == Direction::DOWN_TO_TOP;
    // With any other direction the streak stands still.
    if (!skin() || (!upward && direction != Direction::RIGHT_TO_LEFT)) return;
    const auto pointAt = [&](double along) { return upward ? Point{0, along} : Point{along, 0}; };
    const double extent = upward ? skin()->height() : skin()->width();
    double target = (upward ? streak_->y() : streak_->x()) - speed;
    // With an extent of 100 and a speed of 30, a streak at 0 goes to -30, -60 and -90; -120 lies
    // past the end, so it starts again from 100.
    if (target <= -extent) {
        target = toInt(extent);
        streak_->setPosition(pointAt(target));
    }
    Tween::to(streak_, stepSeconds).position(pointAt(target)).onComplete({this, &ButtonWithLightEffect::step});
}
