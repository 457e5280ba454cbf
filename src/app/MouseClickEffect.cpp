/*
 * Plays a click animation: init cuts the frames, play places and rewinds the ripple, and each
 * update shows one more.
 */
#include "app/MouseClickEffect.h"

#include "platform/display/Sprite.h"
#include "utils/BitmapUtil.h"

namespace {

constexpr int frameCount = 8;
constexpr Size frameSize{53, 52};
constexpr Point frameCenter{26, 26};

}  // namespace

void MouseClickEffect::init(Sprite* holder, const Image* strip) {
    holder_ = holder;
    frames_.clear();
    for (int i = 0; strip && i < frameCount; ++i) {
        frames_.push_back(BitmapUtil::clip(strip, {i * frameSize.width, 0, frameSize.width, frameSize.height}));
    }
}

void MouseClickEffect::play(Point point) {
    nextFrame_ = 0;
    // Without this the previous click's image would show at the new point until the next update.
    ripple_->setImage(nullptr);
    if (holder_) holder_->add(ripple_, point - frameCenter);
}

void MouseClickEffect::update() {
    if (!ripple_->parent()) return;
    nextFrame_ < frames_.size() ? ripple_->setImage(frames_[nextFrame_++]) : ripple_->removeFromParent();
}
