#pragma once

#include "platform/display/Bitmap.h"

/// The ripple under a finger.
class MouseClickEffect final : public Object {
public:
    static MouseClickEffect* getInstance() { return singleton<MouseClickEffect>(); }

    /// Cuts the strip into its frames.
    void init(Sprite* holder, const Image* strip);
    void play(Point point);
    /// Shows the next frame, or after the last removes the ripple.
    void update();

private:
    Weak<Sprite> holder_;
    std::vector<Ref<Image>> frames_;
    const Ref<Bitmap> ripple_ = make<Bitmap>();
    std::size_t nextFrame_ = 0;
};
