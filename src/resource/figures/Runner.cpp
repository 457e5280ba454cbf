/*
 * Moves a marker along a queue of path points, one straight leg at a time. `start` fills the queue
 * and begins the first leg. While the action is RUN, each `update` puts the figure where its leg
 * says it is due, and takes the next point once the leg is over.
 */
#include "resource/figures/Runner.h"

namespace {

constexpr double speed = 120;  // pixels a second
constexpr double stopDistance = 10;

}  // namespace

void Runner::update() {
    if (currentAction() == ActionType::RUN) run();
    animate();
}

void Runner::configRole(const RoleData* roleData) {
    Walker::configRole(roleData);
    clock_.rewind();
}

void Runner::start(const std::vector<PathPoint>& path, ModelPair ids, Callback<void(Runner*)> handler) {
    setAlpha(1);
    path_.assign(path.begin(), path.end());
    target_.reset();
    if (!path.empty()) target_ = Point{path.back().x, path.back().y};
    models_ = ids;
    handler_ = std::move(handler);
    currentIndex = 0;
    move();
}

void Runner::move() {
    leg_.reset();
    if (path_.empty()) return clock_.finish();
    const PathPoint next = path_.front();
    path_.pop_front();
    currentIndex = next.index;
    beginLeg(position(), {next.x, next.y}, speed);
}

void Runner::run() {
    // Only the last leg ends the walk: a lap's path ends where it began.
    if (target_ && path_.empty() && isNear(*target_, stopDistance)) {
        // Cleared before the handler runs, so that it is called once a walk, and a `start` made
        // inside it keeps its new target.
        target_.reset();
        moveEnd();
    }
    if (leg_) {
        setPosition(leg_->position());
        if (leg_->over() && !path_.empty()) move();
    }
    moveListener(x(), y());
}
