#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

/// A star that slams into its place from eight times its size. It is transparent until it is started.
class ShockStarEffect final : public Sprite {
public:
    void start();
    /// Stops it without its callback and takes it off its parent.
    void clear();

    Callback<> onEffectComplete;

private:
    void build() override;
    void settle();

    Ref<Bitmap> star_;
};
