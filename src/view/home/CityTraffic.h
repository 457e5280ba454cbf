#pragma once

#include "view/home/CarEffect.h"

class Passanger;

/// The layer of the city's walkers and cars. Each keeps to its own path, and sets out again in a new look.
class CityTraffic final : public Sprite {
public:
    /// An entry that is listed more often is seen more often.
    explicit CityTraffic(std::vector<CarEffect::VehiclePair> vehicles);

    /// The first call brings in one walker and one car a frame; a later one sends out those that wait.
    void start();
    /// Ends every run.
    void stop();

private:
    void spawn();
    void sendOutIdle();
    void walkerArrived(Passanger* walker);
    void carArrived(CarEffect* car);

    const std::vector<CarEffect::VehiclePair> vehicles_;
    std::vector<Ref<CarEffect>> cars_;  // a car that has arrived is no child
    std::vector<Passanger*> idleWalkers_;
    std::vector<CarEffect*> idleCars_;
    std::size_t spawned_ = 0;
    bool powerOn_ = false;
};
