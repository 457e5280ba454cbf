#include <QAccelerometer>

#include "platform/device/Backends.h"

namespace {

constexpr double gravity = 9.80665;  // m/s²

class Motion final : public Backend::Motion {
public:
    void start(std::function<void(double, double, double)> reading) override {
        stop();
        QObject::connect(&sensor_, &QSensor::readingChanged, &sensor_, [this, reading] {
            const QAccelerometerReading* now = sensor_.reading();
            reading(now->x() / gravity, now->y() / gravity, now->z() / gravity);
        });
        sensor_.start();
    }

    void stop() override {
        sensor_.disconnect(&sensor_);
        sensor_.stop();
    }

private:
    QAccelerometer sensor_;
};

}  // namespace

// Of the type that the loader calls; the pointer is to the kind of backend that the module makes.
extern "C" Q_DECL_EXPORT void* createBackend() { return static_cast<Backend::Motion*>(new Motion); }
