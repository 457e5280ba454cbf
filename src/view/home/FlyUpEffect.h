#pragma once

#include "platform/display/Sprite.h"

class Bitmap;

/// The coin that flies from the company building to the gold counter.
class FlyUpEffect final : public Sprite {
public:
    /// It adds itself to the container.
    explicit FlyUpEffect(Sprite* container) : container_(container) {}

    /// The points are in the container's space.
    void fly(Point from, Point to);
    /// Announces the landing and takes the coin away.
    void close();

private:
    void build() override;
    void melt(Point at);

    Weak<Sprite> container_;
    Ref<Bitmap> coin_;
};
