#pragma once

#include <deque>

#include "resource/UnitManager.h"
#include "resource/figures/Walker.h"

/// A passer-by, who strolls along a path of the company map and fades away at its end. The map registers it with
/// `UnitManager::addPassanger`.
class Passanger final : public Walker, public IStreetUnit {
public:
    explicit Passanger(Sprite* container) : Walker(container) {}

    void update() override;
    /// The handler is called when it has faded away.
    void start(std::vector<Point> path, ModelPair ids, Callback<void(Passanger*)> handler = {});
    /// Begins the next leg, or ends when there is none.
    void move();
    void moveEnd() override;

    std::vector<Point> orignPath;

private:
    void walk();
    std::optional<Point> takePoint();
    void fadedAway();

    std::deque<Point> path_;
    int updates_ = 0;  // since it last moved
    Callback<void(Passanger*)> handler_;
};
