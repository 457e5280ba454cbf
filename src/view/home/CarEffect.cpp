/*
 * Drives one vehicle picture along a list of points at a constant speed. start() resets the car,
 * move() takes up one stretch of the path at a time, and update() turns the game clock into a
 * position on that stretch. When the points run out, moveEnd() fades the car away and fadedAway()
 * calls the handler, which may start it again.
 */
#include "view/home/CarEffect.h"

#include "platform/Tween.h"
#include "shell/GameConfig.h"
#include "view/home/CityPictures.h"

namespace {

constexpr double speed = 40;  // pixels a second
constexpr double arrivalDistance = 10;
constexpr double fadeTime = 0.1;

// The result is used as an index into ids_, so true picks the view from behind: a way of {10, -5}
// leads right and up and gives true.
bool showsItsBack(Point way) {
    if (way.x == 0) return way.y > 0;
    return way.x > 0 ? way.y <= 0 : way.y < 0;
}

}  // namespace

void CarEffect::build() {
    addChild(model_);
    container_->addChild(this);
}

void CarEffect::start(std::vector<Point> path, VehiclePair ids, Callback<void(CarEffect*)> handler) {
    Tween::killTweensOf(this);
    setAlpha(1);
    if (parent() != container_) container_->addChild(this);
    path_ = orignPath = std::move(path);
    nextPoint_ = 1;
    ids_ = ids;
    handler_ = std::move(handler);
    move();
}

void CarEffect::move() {
    if (nextPoint_ >= path_.size()) return moveEnd();
    const Point from = path_[nextPoint_ - 1], to = path_[nextPoint_], way = to - from;
    ++nextPoint_;
    // A length of 99.2 is rounded up to 100 pixels, which at 40 a second gives 2500 milliseconds.
    stretch_ = Stretch{from, to, GameConfig::stamp, std::trunc(std::ceil(way.length()) * 1000 / speed)};
    mirrored_ = way.x > 0;
    configCar(CarDataConfig::getCarData(ids_[showsItsBack(way)]));
    setPosition(from);
}

void CarEffect::configCar(const CarData& vehicle) {
    model_->setImage(vehicle.bd);
    model_->setScaleX(mirrored_ ? -1 : 1);
    model_->setPosition(vehicle.cf[mirrored_] + Point{0, model_->height() / 2});
}

void CarEffect::update() {
    if (!stretch_) return;
    // The clock runs on while another face is shown, so the end may have been passed long ago.
    const double elapsed = GameConfig::stamp - stretch_->start;
    if (elapsed >= stretch_->duration) return move();
    setPosition(stretch_->from + (stretch_->to - stretch_->from) * (elapsed / stretch_->duration));
    const Point left = stretch_->to - position();
    if (std::abs(left.x) + std::abs(left.y) < arrivalDistance) move();
}

void CarEffect::moveEnd() {
    Tween::to(this, fadeTime).alpha(0).replace().onComplete({this, &CarEffect::fadedAway});
    // Without a stretch update() does nothing, so the car stands still while it fades.
    stretch_.reset();
    UnitManager::getInstance()->removeCarEffect(this);
}

void CarEffect::fadedAway() {
    model_->setImage(nullptr);
    handler_(this);
}
