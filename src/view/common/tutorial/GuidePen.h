#pragma once

#include "platform/display/Sprite.h"
#include "view/common/tutorial/Side.h"

/// The pointer of the phone's tutorial. Its tip is its origin; unturned, it points up.
class GuidePen final : public Sprite {
public:
    GuidePen();

    /// The rotation at which it points at something from that side.
    static double rotationFor(Side side);
    double length() const { return picture_->height(); }

    /// Moves to and fro along its axis, with a gleam running over it, until `rest`.
    void nudge();
    void rest();

private:
    void build() override;
    void runLeg(double to);

    Ref<Sprite> body_;
    Ref<Node> picture_, gleam_;
};
