#pragma once

#include <array>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "resource/UnitManager.h"

struct CarData;

/// A vehicle that drives along a path of the city and vanishes at its end. The map registers it with
/// `UnitManager::addCarEffect`.
class CarEffect final : public Sprite, public IStreetUnit {
public:
    /// The ids of `CarDataConfig` that show it from the front and from behind.
    using VehiclePair = std::array<std::string_view, 2>;

    /// The car adds itself to the container.
    explicit CarEffect(Sprite* container) : container_(container) {}

    /// The handler is called a moment after the run has ended.
    void start(std::vector<Point> path, VehiclePair ids, Callback<void(CarEffect*)> handler = {});
    void update() override;
    /// Begins the next stretch, or ends when there is none.
    void move();
    void moveEnd() override;
    void configCar(const CarData& vehicle);

    std::vector<Point> orignPath;

private:
    struct Stretch {
        Point from, to;
        double start, duration;  // milliseconds
    };

    void build() override;
    void fadedAway();

    Weak<Sprite> container_;
    Ref<Bitmap> model_ = make<Bitmap>();
    std::vector<Point> path_;
    std::size_t nextPoint_ = 0;
    VehiclePair ids_;
    Callback<void(CarEffect*)> handler_;
    std::optional<Stretch> stretch_;
    bool mirrored_ = true;
};
