#pragma once

#include <array>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "resource/figures/ActionClock.h"

/// What the figures that walk on maps share: one animated picture, and the straight leg that it walks.
class Walker : public Sprite {
public:
    /// The models for walking down the screen and for walking up.
    using ModelPair = std::array<int, 2>;

    /// Standing and running loop. Any other action plays so many times (0 is once), calls back, and the figure stands.
    void gotoAndPlay(int action, Callback<> onEnd = {}, int times = 0) { clock_.play(action, std::move(onEnd), times); }
    virtual void configRole(const RoleData* roleData) { clock_.configure(roleData); }
    int currentAction() const { return clock_.action(); }

protected:
    struct Leg {
        bool over() const;
        /// Where the figure is due now; never beyond the end.
        Point position() const;

        Point from, to;
        double start = 0, duration = 0;  // milliseconds
    };

    /// The figure adds itself to the container.
    explicit Walker(Sprite* container) : container_(container) {}
    void build() override;

    /// Also turns the figure the way it goes. The speed is in pixels a second.
    void beginLeg(Point from, Point to, double speed);
    /// Nearer than that, counted along the two axes.
    bool isNear(Point point, double distance) const;
    void animate();

    Ref<Bitmap> model_ = make<Bitmap>();
    ActionClock clock_;
    ModelPair models_{};
    std::optional<Leg> leg_;

private:
    Weak<Sprite> container_;
    int direction_ = 1;  // -1 is mirrored, to the left
};
