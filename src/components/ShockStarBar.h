#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Effect;
class ShockStarEffect;

/// The stars of a won battle: they land one after another and then twinkle. The row is centred on the second place.
class ShockStarBar final : public Sprite, public ITips {
public:
    /// The space is the distance between neighbouring stars. Whatever the maximum, there are layouts for 1 to 3 stars.
    ShockStarBar(int /*maxStarNum*/, double space) : space_(space) {}

    void showTips(Event& event) override;
    /// Any count but 1, 2 or 3 shows nothing and calls nothing.
    void showStar(int count);
    /// Takes the stars away; no callback follows.
    void clear();

    /// Called when the last star has landed.
    Callback<> onAllEnd;

private:
    struct Place {
        Ref<ShockStarEffect> star;
        Ref<Effect> lit;
    };

    void build() override;
    void dropStar();
    void starLanded();

    double space_;
    std::vector<Place> places_;
    std::size_t count_ = 0, landed_ = 0;
};
