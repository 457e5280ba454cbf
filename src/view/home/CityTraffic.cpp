/*
 * Keeps walkers and cars going round the city. spawn() makes them over several frames and puts
 * them on the idle lists, sendOutIdle() starts whatever waits there, and the arrival handlers put
 * a unit back on its list and send it out again. The loop turns while powerOn_ is set; after
 * stop() the units wait for the next start().
 */
#include "view/home/CityTraffic.h"

#include "platform/Clock.h"
#include "platform/Random.h"
#include "resource/figures/Passanger.h"
#include "resource/tables/RoleData.h"
#include "view/home/CityPlan.h"

namespace {

constexpr std::array<Walker::ModelPair, 6> walkerLooks{
    {{1010, 1011}, {1020, 1021}, {1030, 1031}, {1040, 1041}, {1050, 1051}, {1060, 1061}}};

// The list must not be empty, since an element is read without a test.
auto anyOf(const auto& list) { return list[std::size_t(Random::below(int(list.size())))]; }

}  // namespace

CityTraffic::CityTraffic(std::vector<CarEffect::VehiclePair> vehicles) : vehicles_(std::move(vehicles)) {
    setTouchable(false);
    setChildrenTouchable(false);
}

void CityTraffic::start() {
    powerOn_ = UnitManager::getInstance()->subCompanyShow = true;
    if (spawned_ < CityPlan::walkerPaths.size()) Clock::frame().connect(this, &CityTraffic::spawn);
    sendOutIdle();
}

void CityTraffic::stop() {
    UnitManager* units = UnitManager::getInstance();
    // The power goes off before the units are removed, so a handler that runs from here on just
    // queues its unit. spawn() stays connected and queues new ones too.
    powerOn_ = units->subCompanyShow = false;
    units->removeAllPassanger();
    units->removeAllCarEffect();
}

void CityTraffic::spawn() {
    const auto walker = make<Passanger>(this);
    walker->orignPath = CityPlan::walkerPaths[spawned_];
    idleWalkers_.push_back(walker);
    // There are seven walker paths and four car paths, so the last three frames bring a walker
    // alone.
    if (spawned_ < CityPlan::carPaths.size()) {
        idleCars_.push_back(cars_.emplace_back(make<CarEffect>(this)));
        cars_.back()->orignPath = CityPlan::carPaths[spawned_];
    }
    if (++spawned_ == CityPlan::walkerPaths.size()) Clock::frame().disconnect(this, &CityTraffic::spawn);
    sendOutIdle();
}

void CityTraffic::sendOutIdle() {
    if (!powerOn_) return;
    // The list is emptied before the loop, so a unit that is queued during it cannot disturb the
    // iteration.
    for (Passanger* walker : std::exchange(idleWalkers_, {})) {
        walker->start(walker->orignPath, anyOf(walkerLooks), {this, &CityTraffic::walkerArrived});
        walker->gotoAndPlay(ActionType::RUN);
        UnitManager::getInstance()->addPassanger(walker);
    }
    for (CarEffect* car : std::exchange(idleCars_, {})) {
        car->start(car->orignPath, anyOf(vehicles_), {this, &CityTraffic::carArrived});
        UnitManager::getInstance()->addCarEffect(car);
    }
}

void CityTraffic::walkerArrived(Passanger* walker) {
    idleWalkers_.push_back(walker);
    sendOutIdle();
}

void CityTraffic::carArrived(CarEffect* car) {
    idleCars_.push_back(car);
    sendOutIdle();
}
