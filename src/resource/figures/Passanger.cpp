/*
 * Leads a figure along a queue of points, one leg at a time. Each update animates it, but only
 * some move it; near the end of a leg the next one begins. A used-up path or a position off the
 * map ends the trip: the figure leaves the clock at once, fades, and then the handler is called.
 */
#include "resource/figures/Passanger.h"

#include "platform/Tween.h"

namespace {

constexpr double speed = 6;  // pixels a second, so most updates would not show
constexpr int updatesPerStep = 4;
constexpr double turnDistance = 5;
constexpr double fadeTime = 0.1;
constexpr Size mapSize{2100, 960};

bool isOnMap(Point at) { return at.x >= 0 && at.x <= mapSize.width && at.y >= 0 && at.y <= mapSize.height; }

}  // namespace

void Passanger::update() {
    // Counting from 0, the figure walks on updates 5, 9, 13 and so on.
    if (updates_ >= updatesPerStep) {
        updates_ = 0;
        walk();
    }
    ++updates_;
    animate();
}

void Passanger::start(std::vector<Point> path, ModelPair ids, Callback<void(Passanger*)> handler) {
    // A fade left from an earlier trip would go on hiding the figure.
    Tween::killTweensOf(this);
    setAlpha(1);
    orignPath = std::move(path);
    path_.assign(orignPath.begin(), orignPath.end());
    models_ = ids;
    handler_ = std::move(handler);
    move();
}

void Passanger::move() {
    const std::optional<Point> from = leg_ ? leg_->to : takePoint();
    const std::optional<Point> to = takePoint();
    // A path of a single point still places the figure there before it ends. At the end of a
    // longer path the figure stays where it is, without a jump to the last point.
    if (from && (to || !leg_)) setPosition(*from);
    if (!to) return moveEnd();
    beginLeg(*from, *to, speed);
}

void Passanger::moveEnd() {
    Tween::to(this, fadeTime).alpha(0).replace().onComplete({this, &Passanger::fadedAway});
    leg_.reset();
    UnitManager::getInstance()->removePassanger(this);
}

void Passanger::walk() {
    if (!leg_) return;
    setPosition(leg_->position());
    if (isNear(leg_->to, turnDistance)) move();
    if (!isOnMap(position())) moveEnd();
}

std::optional<Point> Passanger::takePoint() {
    if (path_.empty()) return {};
    const Point point = path_.front();
    path_.pop_front();
    return point;
}

void Passanger::fadedAway() {
    model_->setImage(nullptr);
    handler_(this);
}
