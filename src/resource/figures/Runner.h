#pragma once

#include <deque>

#include "resource/UnitManager.h"
#include "resource/figures/Walker.h"

/// The player's marker on the stage maps and the dice board. Its map registers it with `UnitManager::addTuituRunner`.
class Runner final : public Walker, public IUnit {
public:
    struct PathPoint {
        double x = 0, y = 0;
        int index = 0;  // of the stage point
    };
    static constexpr ModelPair models{1910, 1911};

    explicit Runner(Sprite* container) : Walker(container) {}

    void update() override;
    void configRole(const RoleData* roleData) override;
    /// It moves only while its action is running. The handler is called just short of the last point, on the last leg,
    /// and does not stop it. An empty path makes it stand.
    void start(const std::vector<PathPoint>& path, ModelPair ids, Callback<void(Runner*)> handler = {});
    /// Begins the next leg, from where it is.
    void move();
    void moveEnd() { handler_(this); }

    /// The stage point that it stands on or runs to.
    int currentIndex = 0;
    /// Gets x and y at every step.
    Callback<void(double, double)> moveListener;

private:
    void run();

    std::deque<PathPoint> path_;
    std::optional<Point> target_;
    Callback<void(Runner*)> handler_;
};
