/*
 * Animates a figure and works out where it is on a straight leg from the time that has passed, not
 * by adding steps, so a late frame does not slow the walk. `beginLeg` sets the model, the
 * mirroring and the leg.
 */
#include "resource/figures/Walker.h"

#include "resource/figures/PassangerResource.h"
#include "resource/tables/RoleTables.h"
#include "shell/GameConfig.h"

// A leg without length counts as over, which keeps `position` from dividing by zero.
bool Walker::Leg::over() const { return duration == 0 || GameConfig::stamp - start > duration; }

Point Walker::Leg::position() const {
    if (over()) return to;
    // The way is cut to whole pixels: a leg from 0 to 10.6 runs towards 10 and lands on 10.6 when
    // it is over.
    const Point way{std::trunc(to.x - from.x), std::trunc(to.y - from.y)};
    return from + way * ((GameConfig::stamp - start) / duration);
}

void Walker::build() {
    addChild(model_);
    if (container_) container_->addChild(this);
}

void Walker::beginLeg(Point from, Point to, double speed) {
    const Point way = to - from;
    const bool toTheRight = way.x > 0;
    const bool slopesDown = way.x == 0 ? way.y > 0 : way.x * way.y > 0;
    direction_ = toTheRight ? 1 : -1;
    configRole(PassangerConfigData::getPassangerData(models_[slopesDown == toTheRight ? 0 : 1]));
    // A way of (30, 40) is 50 pixels long; at 120 a second that takes 416 milliseconds.
    leg_ = Leg{from, to, GameConfig::stamp, std::trunc(std::ceil(way.length()) * 1000 / speed)};
}

bool Walker::isNear(Point point, double distance) const {
    return std::abs(x() - point.x) + std::abs(y() - point.y) < distance;
}

void Walker::animate() {
    const auto frame = clock_.step();
    if (!frame) return;
    // No model stands with its back to the player, so a figure that stops turns round.
    const bool turnsRound = currentAction() == ActionType::STAND && clock_.modelId() == models_[1];
    PassangerResource::update(turnsRound ? models_[0] : clock_.modelId(), model_, *frame, currentAction(), direction_);
}
